#pragma once
// A layout that lines its widgets up left to right and starts a new row
// where the width runs out, as words on a page: a toolbar of many buttons
// fits a narrow window, or a large scale, in more rows instead of running
// off the screen. Every widget keeps its preferred size, so no caption is
// ever clipped.

#include <QLayout>
#include <QList>

namespace tidewell {

class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr, int spacing = 4);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in rect (or only measures, when apply is false);
    // returns the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
};

}  // namespace tidewell
