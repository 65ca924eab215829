// Building the main window: its controls and their layout, the actions of
// its commands with their menus, and the tab order.

#include "mainwindow/mainwindow.h"

#include "widgets/accessibleroles.h"
#include "widgets/announcer.h"
#include "widgets/artwork.h"
#include "widgets/commandbutton.h"
#include "widgets/textbox.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace tidewell {

namespace {

const QColor windowRed(192, 0, 0);
const QColor labelTeal(0, 192, 192);

// The Format toolbar's twenty captions do not fit one readable row: two
// rows, in the toolbar's left-to-right order.
constexpr int formatToolbarColumns = 10;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, windowRed);
    p.setColor(QPalette::WindowText, labelTeal);
    label->setPalette(p);
    label->setAutoFillBackground(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

QFrame *MainWindow::makeToolbar(QWidget *parent, const char *name, const QString &title,
                                const QList<ButtonSpec> &buttons)
{
    auto *toolbar = new QFrame(parent);
    toolbar->setObjectName(QLatin1String(name));
    toolbar->setToolTip(title);
    toolbar->setAccessibleName(title);
    setAccessibleRole(toolbar, QAccessible::ToolBar);
    toolbar->setFrameShape(QFrame::StyledPanel);
    toolbar->setAutoFillBackground(true);
    toolbar->setPalette(QPalette());
    for (const ButtonSpec &spec : buttons) {
        auto *button = new CommandButton(QString::fromLatin1(spec.caption), toolbar);
        button->setObjectName(QLatin1String(spec.name));
        button->setToolTip(QString::fromLatin1(spec.tip));
        button->setAccessibleName(QString::fromLatin1(spec.caption).remove(QLatin1Char('&')));
        button->setAccessibleDescription(QString::fromLatin1(spec.tip));
        if (*spec.icon) {
            button->setIcon(artworkIcon(QLatin1String(spec.icon)));
            button->setIconSize(QSize(24, 23));
        }
        button->setAction(action(spec.command));
    }
    return toolbar;
}

void MainWindow::buildControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    QPalette redPalette = central->palette();
    redPalette.setColor(QPalette::Window, windowRed);
    central->setPalette(redPalette);
    central->setAutoFillBackground(true);
    setCentralWidget(central);

    m_editToolbar = makeToolbar(central, "Frame2", QStringLiteral("Edit toolbar"), editToolbarButtons());
    auto *editRow = new QHBoxLayout(m_editToolbar);
    editRow->setContentsMargins(4, 4, 4, 4);
    for (const ButtonSpec &spec : editToolbarButtons())
        editRow->addWidget(m_editToolbar->findChild<QWidget *>(QLatin1String(spec.name)));
    editRow->addStretch(1);

    // The step buttons are no toolbar: a plain row under the text box.
    auto *stepRow = new QHBoxLayout;
    for (const ButtonSpec &spec : stepButtons()) {
        auto *button = new CommandButton(QString::fromLatin1(spec.caption), central);
        button->setObjectName(QLatin1String(spec.name));
        button->setToolTip(QString::fromLatin1(spec.tip));
        button->setAccessibleName(QString::fromLatin1(spec.caption).remove(QLatin1Char('&')));
        button->setAccessibleDescription(QString::fromLatin1(spec.tip));
        button->setAction(action(spec.command));
        stepRow->addWidget(button);
    }
    stepRow->addStretch(1);

    m_text = new TextBox(central);
    m_text->setToolTip(QStringLiteral("Text entry area"));
    m_text->setAccessibleName(QStringLiteral("Text entry area"));
    m_text->setMinimumSize(465, 185);

    m_formatToolbar = makeToolbar(central, "Frame1", QStringLiteral("Format toolbar"), formatToolbarButtons());
    auto *formatGrid = new QGridLayout(m_formatToolbar);
    formatGrid->setContentsMargins(4, 4, 4, 4);
    const QList<ButtonSpec> &format = formatToolbarButtons();
    for (int i = 0; i < format.size(); ++i) {
        QWidget *button = m_formatToolbar->findChild<QWidget *>(QLatin1String(format[i].name));
        formatGrid->addWidget(button, i / formatToolbarColumns, i % formatToolbarColumns);
    }
    if (auto *underline = m_formatToolbar->findChild<QWidget *>(QStringLiteral("cmdUnderline"))) {
        QFont underlined = underline->font();
        underlined.setUnderline(true);
        underline->setFont(underlined);
    }

    QLabel *title = makeLabel(central, "lblTitle", QStringLiteral("Tidewell 2.0 (for Visually Impaired)"),
                              QFont(QStringLiteral("Tahoma"), 24, QFont::Bold));
    m_stepLabel = makeLabel(central, "lblStep", QStringLiteral("Step 1"),
                            QFont(QStringLiteral("MS Sans Serif"), 18, QFont::Bold));
    m_stepLabel->setToolTip(QStringLiteral("Step 1"));
    m_directions = makeLabel(central, "lblDirections", QStringLiteral("Directions"),
                             QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    m_directions->setToolTip(QStringLiteral("Directions"));
    m_stepLabel->setBuddy(m_text);
    m_directions->setBuddy(m_text);

    auto *picture = new QLabel(central);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setToolTip(QStringLiteral("Graphic of water pump as Tidewell image"));
    picture->setAccessibleName(QStringLiteral("Graphic of water pump as Tidewell image"));
    picture->setFixedSize(95, 106);
    picture->setPixmap(artworkPixmap(QStringLiteral("waterpump"), QSize(95, 106)));

    m_announcer = new Announcer(central);
    QPalette announcerPalette = m_announcer->palette();
    announcerPalette.setColor(QPalette::WindowText, Qt::white);
    m_announcer->setPalette(announcerPalette);

    // Top to bottom: the toolbars, the title, the picture beside the step
    // column, the announcements.
    auto *stepColumn = new QVBoxLayout;
    stepColumn->addWidget(m_stepLabel, 0, Qt::AlignLeft);
    stepColumn->addWidget(m_directions, 0, Qt::AlignLeft);
    stepColumn->addWidget(m_text, 1);
    stepColumn->addLayout(stepRow);

    auto *body = new QHBoxLayout;
    body->addWidget(picture, 0, Qt::AlignTop);
    body->addLayout(stepColumn, 1);

    auto *top = new QVBoxLayout(central);
    top->addWidget(m_editToolbar, 0, Qt::AlignLeft);
    top->addWidget(m_formatToolbar);
    top->addWidget(title, 0, Qt::AlignLeft);
    top->addLayout(body, 1);
    top->addWidget(m_announcer);

    resize(1016, 700);
}

void MainWindow::buildMenus()
{
    QList<QMenu *> open;  // the menu being filled and the ones around it
    for (const TopMenu &top : menuBarLayout()) {
        QMenu *menu = menuBar()->addMenu(QString::fromLatin1(top.text));
        menu->setObjectName(QLatin1String(top.name));
        open = {menu};
        for (const MenuEntry &e : top.entries) {
            switch (e.kind) {
            case MenuEntry::Kind::SubmenuStart: {
                QMenu *sub = open.last()->addMenu(QString::fromLatin1(e.text));
                sub->setObjectName(QLatin1String(e.name));
                open << sub;
                break;
            }
            case MenuEntry::Kind::SubmenuEnd:
                open.removeLast();
                break;
            case MenuEntry::Kind::Separator:
                open.last()->addSeparator()->setObjectName(QLatin1String(e.name));
                break;
            case MenuEntry::Kind::Item: {
                QAction *a = action(e.command);
                a->setText(QString::fromLatin1(e.text));
                if (!e.shortcut.isEmpty())
                    a->setShortcut(e.shortcut);
                if (e.checkable) {
                    a->setCheckable(true);
                    a->setChecked(true);
                }
                open.last()->addAction(a);
                break;
            }
            }
        }
    }
}

void MainWindow::buildMenuKey()
{
    // F10 opens the File menu, as on the Linux desktops; Qt leaves it to
    // the program.
    auto *key = new QShortcut(QKeySequence(Qt::Key_F10), this);
    key->setObjectName(QStringLiteral("keyMenuBar"));
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] {
        auto *file = menuBar()->findChild<QMenu *>(QStringLiteral("mnuFile"));
        menuBar()->setActiveAction(file->menuAction());
        if (!file->actions().isEmpty())
            file->setActiveAction(file->actions().constFirst());
    });
}

void MainWindow::applyTabOrder()
{
    QWidget *previous = nullptr;
    for (const QString &name : tabOrder()) {
        auto *widget = findChild<QWidget *>(name);
        if (previous && widget)
            setTabOrder(previous, widget);
        if (widget)
            previous = widget;
    }
}

}  // namespace tidewell
