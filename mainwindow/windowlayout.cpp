// Building the main window: its controls and their layout, the actions of
// its commands with their menus, and the tab order.

#include "mainwindow/mainwindow.h"

#include "widgets/accessibleroles.h"
#include "widgets/announcer.h"
#include "widgets/artwork.h"
#include "widgets/commandbutton.h"
#include "widgets/flowlayout.h"
#include "widgets/screenfit.h"
#include "widgets/scrolledcontrols.h"
#include "widgets/textbox.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace tidewell {

namespace {

// Normal sizes of the texts the user reads, in points; View > Larger Text
// scales them. The text box starts at the directions' size.
constexpr double stepPoints = 18;
constexpr double directionsPoints = 12;
constexpr double textBoxPoints = directionsPoints;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    // Its colours come from the window's look (appearance/look.h).
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAutoFillBackground(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

CommandButton *MainWindow::makeButton(QWidget *parent, const ButtonEntry &entry)
{
    auto *button = new CommandButton(QString::fromLatin1(entry.caption), parent);
    button->setObjectName(QLatin1String(entry.name));
    button->setToolTip(QString::fromLatin1(entry.tip));
    button->setAccessibleName(QString::fromLatin1(entry.caption).remove(QLatin1Char('&')));
    button->setAccessibleDescription(QString::fromLatin1(entry.tip));
    if (*entry.icon) {
        button->setIcon(artworkIcon(QLatin1String(entry.icon)));
        button->setIconSize(QSize(24, 23));
    }
    button->setAction(action(entry.command));
    return button;
}

QFrame *MainWindow::makeToolbar(QWidget *parent, const char *name, const QString &title,
                                const QList<ButtonEntry> &buttons)
{
    auto *toolbar = new QFrame(parent);
    toolbar->setObjectName(QLatin1String(name));
    toolbar->setToolTip(title);
    toolbar->setAccessibleName(title);
    setAccessibleRole(toolbar, QAccessible::ToolBar);
    toolbar->setFrameShape(QFrame::StyledPanel);
    toolbar->setAutoFillBackground(true);
    // The buttons wrap onto more rows where the window is narrow.
    auto *flow = new FlowLayout(toolbar);
    flow->setContentsMargins(4, 4, 4, 4);
    for (const ButtonEntry &entry : buttons)
        flow->addWidget(makeButton(toolbar, entry));
    return toolbar;
}

void MainWindow::buildControls()
{
    // The window's body: its controls in a scrolled area, which only
    // scrolls when the text is made so large that they no longer fit, and
    // the status line under it, always in view.
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("frmMainBody"));
    body->setAutoFillBackground(true);
    setCentralWidget(body);
    auto *scroller = new ScrolledControls(body);
    scroller->setObjectName(QStringLiteral("scrMainClient"));
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("frmMainClient"));
    central->setAutoFillBackground(true);

    m_editToolbar = makeToolbar(central, "Frame2", QStringLiteral("Edit toolbar"), editToolbarButtons());

    // The step buttons are no toolbar: a plain row under the text box.
    auto *stepRow = new QHBoxLayout;
    for (const ButtonEntry &entry : stepButtons())
        stepRow->addWidget(makeButton(central, entry));
    stepRow->addStretch(1);

    m_text = new TextBox(central);
    m_text->setToolTip(QStringLiteral("Text entry area"));
    m_text->setAccessibleName(QStringLiteral("Text entry area"));
    // Small enough for a small screen: the box takes the room left, and
    // asks for no more (a preferred height would push the buttons under it
    // out of view).
    m_text->setMinimumSize(160, 60);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    QFont boxFont = m_text->font();
    boxFont.setPointSizeF(textBoxPoints);
    m_text->setFont(boxFont);

    m_formatToolbar = makeToolbar(central, "Frame1", QStringLiteral("Format toolbar"), formatToolbarButtons());
    if (auto *underline = m_formatToolbar->findChild<QWidget *>(QStringLiteral("cmdUnderline"))) {
        QFont underlined = underline->font();
        underlined.setUnderline(true);
        underline->setFont(underlined);
    }

    QLabel *title = makeLabel(central, "lblTitle", QStringLiteral("Tidewell 2.0 (for Visually Impaired)"),
                              QFont(QStringLiteral("Tahoma"), 24, QFont::Bold));
    title->setWordWrap(true);
    m_stepLabel = makeLabel(central, "lblStep", QStringLiteral("Step 1"),
                            QFont(QStringLiteral("MS Sans Serif"), stepPoints, QFont::Bold));
    m_stepLabel->setToolTip(QStringLiteral("Step 1"));
    m_directions = makeLabel(central, "lblDirections", QStringLiteral("Directions"),
                             QFont(QStringLiteral("MS Sans Serif"), directionsPoints, QFont::Bold));
    m_directions->setWordWrap(true);
    m_directions->setToolTip(QStringLiteral("Directions"));
    m_stepLabel->setBuddy(m_text);
    m_directions->setBuddy(m_text);

    auto *picture = new QLabel(central);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setToolTip(QStringLiteral("Graphic of water pump as Tidewell image"));
    picture->setAccessibleName(QStringLiteral("Graphic of water pump as Tidewell image"));
    picture->setFixedSize(95, 106);
    picture->setPixmap(artworkPixmap(QStringLiteral("waterpump"), QSize(95, 106)));

    m_announcer = new Announcer(body);

    // Top to bottom: the toolbars, the title, the picture beside the step
    // column; under the scrolled area, the announcements. Little room
    // between the controls: at a large scale every row counts.
    constexpr int gap = 4;
    auto *stepColumn = new QVBoxLayout;
    stepColumn->setSpacing(gap);
    stepColumn->addWidget(m_stepLabel);
    stepColumn->addWidget(m_directions);
    stepColumn->addWidget(m_text, 1);
    stepColumn->addLayout(stepRow);

    auto *stepArea = new QHBoxLayout;
    stepArea->addWidget(picture, 0, Qt::AlignTop);
    stepArea->addLayout(stepColumn, 1);

    auto *top = new QVBoxLayout(central);
    top->setContentsMargins(6, 6, 6, 6);
    top->setSpacing(gap);
    top->addWidget(m_editToolbar);
    top->addWidget(m_formatToolbar);
    top->addWidget(title);
    top->addLayout(stepArea, 1);
    scroller->setControls(central);

    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(scroller, 1);
    bodyLayout->addWidget(m_announcer);
    m_announcer->setContentsMargins(9, 2, 9, 4);

    setMinimumSize(320, 240);
    fitOnScreen(this, QSize(1016, 700));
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
