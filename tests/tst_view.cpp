// The View menu and the window on small and scaled screens: high contrast
// and the text size, chosen with the menu and the keys and kept between
// runs; every control inside the window and every caption whole on the
// screen the test runs on (the test runs once per screen: see
// CMakeLists.txt).

#include "appearance/contrast.h"
#include "dialogs/aboutbox.h"
#include "dialogs/fontdialog.h"
#include "dialogs/helpviewer.h"
#include "dialogs/pagecheckwindow.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/steps.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStyleOptionButton>
#include <QtTest>
#include <functional>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

double boxPoints(WindowFixture &f)
{
    // The text box's font size in points, read from its current font.
    return f.text().font().pointSizeF();
}

double labelPoints(WindowFixture &f, const char *name)
{
    // A label's font size, found by objectName; a missing label fails the test through the
    // fixture.
    return f.label(QLatin1String(name))->font().pointSizeF();
}

// The colours a widget is drawn with, once its style has been applied.
double textContrast(QWidget *w, QPalette::ColorRole front, QPalette::ColorRole back,
                    QPalette::ColorGroup group = QPalette::Active)
{
    // Polishing first applies the style's palette. The colour group defaults to Active, and
    // callers pass Disabled for a control that is greyed out.
    w->ensurePolished();
    return contrastRatio(w->palette().color(group, front), w->palette().color(group, back));
}

}  // namespace

class TestView : public QObject
{
    Q_OBJECT

private slots:
    void textSizeKeysAndRestart();
    void textBoxStartsAtTheDirectionsSize();
    void highContrastIsKeptBetweenRuns();
    void desktopHighContrastIsNotKeptAsAChoice();
    void largeTextIsNeverCut();
    void everyControlFitsTheScreen_data();
    void everyControlFitsTheScreen();
    void dialogsFitTheScreen();
    void statusLineDropsWhatIsNoLongerTrue();
};

void TestView::textSizeKeysAndRestart()
{
    WindowFixture f;
    // The starting sizes are measured first, so every later check is relative to them and does not
    // depend on the platform's default font.
    const double box = boxPoints(f);
    const double step = labelPoints(f, "lblStep");
    const double directions = labelPoints(f, "lblDirections");
    for (int i = 0; i < 3; ++i)
        f.press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Three presses take the size from 100 to 150 percent, and the box and both labels scale by
    // the same factor, 1.5.
    QCOMPARE(f.window().textSize(), 150);
    QCOMPARE(boxPoints(f), box * 1.5);
    QCOMPARE(labelPoints(f, "lblStep"), step * 1.5);
    QCOMPARE(labelPoints(f, "lblDirections"), directions * 1.5);

    // The new window reads the size back from the fixture's own settings file, so it starts at 150
    // percent.
    f.restart();
    QCOMPARE(boxPoints(f), box * 1.5);
    QCOMPARE(labelPoints(f, "lblStep"), step * 1.5);

    // Ctrl+= (Plus without Shift) and Ctrl+Minus go one step each way.
    f.press(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    // From 150 one Ctrl+= gives 175, and two Ctrl+Minus then give 125.
    QCOMPARE(f.window().textSize(), 175);
    f.press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    f.press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(f.window().textSize(), 125);

    // Ctrl+0 returns every font to its starting size, and the restart shows that this reset is
    // kept as well.
    f.press(QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(boxPoints(f), box);
    QCOMPARE(labelPoints(f, "lblDirections"), directions);
    f.restart();
    QCOMPARE(boxPoints(f), box);
    // The start says the step and nothing of the text size.
    QCOMPARE(f.announcer().lastMessage(), spokenStep(1));
}

void TestView::textBoxStartsAtTheDirectionsSize()
{
    WindowFixture f;
    // The text box's text is never smaller than the directions label beside it.
    QVERIFY(boxPoints(f) >= labelPoints(f, "lblDirections"));
    // Well past three times the size, and the window still asks for no
    // more than a small screen.
    for (int i = 0; i < 20; ++i)
        f.run(Command::LargerText);
    QVERIFY(f.window().textSize() >= 300);
    // 3 × 12 means the box is at least 36 points.
    QVERIFY(boxPoints(f) >= 3 * 12);
    // The window can ask for no less than the larger of its size hint and its set minimum in each
    // dimension, and both must fit within 800 × 600.
    const QSize minimum = f.window().minimumSizeHint().expandedTo(f.window().minimumSize());
    QVERIFY2(minimum.width() <= 800 && minimum.height() <= 600,
             qPrintable(QStringLiteral("%1 x %2").arg(minimum.width()).arg(minimum.height())));
}

void TestView::highContrastIsKeptBetweenRuns()
{
    WindowFixture f;
    QAction *item = f.action("mnuViewHighContrast");
    // The item is a checkable toggle that starts off, and the normal colours of lblStep fall below
    // 7:1.
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    QLabel *step = f.label("lblStep");
    QVERIFY(textContrast(step, QPalette::WindowText, QPalette::Window) < 7);

    item->trigger();
    QVERIFY(f.window().isHighContrast());
    // After a restart the item is still checked, so the choice was kept in the settings.
    f.restart();
    QVERIFY(f.action("mnuViewHighContrast")->isChecked());
    // Each entry pairs a widget with the foreground and background roles it is drawn with.
    // cmdPrevious is read in the Disabled group because it is greyed out at step 1, which the next
    // check confirms.
    struct Pair { QWidget *widget; QPalette::ColorRole front, back; QPalette::ColorGroup group; };
    const QList<Pair> pairs = {
        {f.label("lblStep"), QPalette::WindowText, QPalette::Window, QPalette::Active},
        {f.label("lblDirections"), QPalette::WindowText, QPalette::Window, QPalette::Active},
        {f.button("cmdNext"), QPalette::ButtonText, QPalette::Button, QPalette::Active},
        {f.button("cmdPrevious"), QPalette::ButtonText, QPalette::Button, QPalette::Disabled},
        {&f.text(), QPalette::Text, QPalette::Base, QPalette::Active},
    };
    QVERIFY(!f.button("cmdPrevious")->isEnabled());
    for (const Pair &p : pairs) {
        const double ratio = textContrast(p.widget, p.front, p.back, p.group);
        QVERIFY2(ratio >= 7, qPrintable(p.widget->objectName() + QStringLiteral(": %1:1").arg(ratio)));
    }

    // Turning the item off and restarting brings back the normal colours and leaves the item
    // unchecked.
    f.action("mnuViewHighContrast")->trigger();
    f.restart();
    QVERIFY(!f.action("mnuViewHighContrast")->isChecked());
    QVERIFY(textContrast(f.label("lblStep"), QPalette::WindowText, QPalette::Window) < 7);
}

void TestView::desktopHighContrastIsNotKeptAsAChoice()
{
    WindowFixture f;
    // Following the desktop's high contrast checks the item and applies the colours, but a restart
    // shows it was not saved as the user's choice.
    f.window().followDesktopHighContrast();
    QVERIFY(f.action("mnuViewHighContrast")->isChecked());
    QVERIFY(textContrast(f.label("lblStep"), QPalette::WindowText, QPalette::Window) >= 7);
    f.restart();
    QVERIFY(!f.window().isHighContrast());
}

void TestView::largeTextIsNeverCut()
{
    // At the largest text the labels keep the height their wrapped lines
    // need; the window scrolls instead.
    WindowFixture f;
    for (int i = 0; i < 20; ++i)
        f.run(Command::LargerText);
    // The wait lets the enlarged layout give the labels a height, and processEvents flushes any
    // layout still pending before sizes are read.
    QTRY_VERIFY(f.label("lblDirections")->height() > 0);
    QApplication::processEvents();
    for (const char *name : {"lblStep", "lblDirections"}) {
        QLabel *label = f.label(QLatin1String(name));
        // heightForWidth at the label's current width is the height its wrapped lines need.
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(label->height() >= needed,
                 qPrintable(QStringLiteral("%1: %2 high, needs %3").arg(name).arg(label->height()).arg(needed)));
    }
}

void TestView::everyControlFitsTheScreen_data()
{
    // Each row sets a text size in percent and whether high contrast is on.
    QTest::addColumn<int>("textSize");
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("normal") << 100 << false;
    QTest::newRow("high contrast") << 100 << true;
    QTest::newRow("text at 200%") << 200 << false;
}

void TestView::everyControlFitsTheScreen()
{
    QFETCH(int, textSize);
    QFETCH(bool, highContrast);
    WindowFixture f;
    MainWindow &w = f.window();
    if (highContrast)
        f.run(Command::HighContrast);
    // LargerText is repeated until the size first reaches or passes the row's target.
    while (w.textSize() < textSize)
        f.run(Command::LargerText);
    QApplication::processEvents();

    // availableGeometry leaves out the parts of the screen that the desktop reserves.
    const QRect screen = w.screen()->availableGeometry();
    // Only enlarged text gets a pass, and only on a screen under 700 pixels high, where the window
    // scrolls instead.
    if (textSize > 100 && screen.height() < 700)
        QSKIP("Text this large does not fit so small a screen: the window scrolls");
    // frameGeometry includes the title bar and frame, so the whole window must be on the screen.
    QVERIFY2(screen.contains(w.frameGeometry()),
             qPrintable(QStringLiteral("window %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())
                            .arg(screen.width()).arg(screen.height())));
    const QList<CommandButton *> buttons = w.findChildren<CommandButton *>();
    // A floor of 30 buttons makes sure the search found the window's real controls and not an
    // empty list.
    QVERIFY(buttons.size() >= 30);
    for (CommandButton *b : buttons) {
        // The button's rectangle, moved into window coordinates, must lie inside the window.
        const QRect inWindow(b->mapTo(&w, QPoint(0, 0)), b->size());
        QVERIFY2(w.rect().contains(inWindow), qPrintable(b->objectName()));
        // The caption, measured with the button's font, fits inside its
        // border and padding, beside the picture when it has one.
        QStyleOptionButton option;
        // The option is filled in as the button would be drawn, so the style reports the contents
        // area for this button's text, icon and size.
        option.initFrom(b);
        option.text = b->text();
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        // The "&" access-key markers are removed before measuring, leaving only the visible
        // caption.
        const int caption = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
        const int picture = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        QVERIFY2(caption + picture <= contents.width(),
                 qPrintable(QStringLiteral("%1: caption %2 + picture %3 in %4")
                                .arg(b->objectName()).arg(caption).arg(picture).arg(contents.width())));
    }
    // The text box and the status line must also lie inside the window.
    for (QWidget *control : {static_cast<QWidget *>(&f.text()), static_cast<QWidget *>(&f.announcer())}) {
        const QRect inWindow(control->mapTo(&w, QPoint(0, 0)), control->size());
        QVERIFY2(w.rect().contains(inWindow), qPrintable(control->objectName()));
    }
}

void TestView::dialogsFitTheScreen()
{
    WindowFixture f;
    ScriptedPlatform &platform = f.platform();
    const QRect screen = f.window().screen()->availableGeometry();
    HelpViewer help(&f.window());
    AboutBox about(platform, &f.window());
    // The About box lives on the stack here, so closing it must not delete it.
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    FontDialog font(FontChoice{QStringLiteral("Serif"), 12}, &f.window());
    // The Page check window as Check Page opens it.
    f.run(Command::CheckPage);
    auto *check = f.window().findChild<PageCheckWindow *>(QStringLiteral("frmPageCheck"));
    QVERIFY(check);
    check->hide();
    for (QWidget *dialog : {static_cast<QWidget *>(&help), static_cast<QWidget *>(&about),
                            static_cast<QWidget *>(&font), static_cast<QWidget *>(check)}) {
        dialog->show();
        // Geometry is read only once the window is exposed, after it has been placed.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QRect placed = dialog->frameGeometry();
        QVERIFY2(screen.contains(placed), qPrintable(dialog->objectName()));
        // Centred, give or take a pixel of rounding.
        QVERIFY2((placed.center() - screen.center()).manhattanLength() <= 2, qPrintable(dialog->objectName()));
        dialog->hide();
    }
}

void TestView::statusLineDropsWhatIsNoLongerTrue()
{
    WindowFixture f;
    Announcer &status = f.announcer();
    QWidget elsewhere;  // the help window, another program
    elsewhere.resize(200, 100);
    // Another window takes the activation, the given action runs while the main window is
    // inactive, and then the main window is activated again.
    const auto leaveAndComeBack = [&](const std::function<void()> &meanwhile) {
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        meanwhile();
        elsewhere.hide();
        f.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    };

    f.run(Command::HelpContents);
    // The scripted platform records one help request, and the status line mentions Help.
    QCOMPARE(f.platform().helpShown.size(), 1);
    QVERIFY(status.isVisible());
    QVERIFY(status.text().contains(QStringLiteral("Help")));
    leaveAndComeBack([] {});
    // After coming back the help message is gone: the line is hidden or empty, waited for with
    // QTRY.
    QTRY_VERIFY(!status.isVisible() || status.text().isEmpty());

    // What happened while the user was away is shown on coming back.
    leaveAndComeBack([&] { f.run(Command::LargerText); });
    QTRY_VERIFY(status.isVisible());
    // From the start, one LargerText reads as 110 percent.
    QCOMPARE(status.text(), QStringLiteral("Text size 110 percent"));
}

QTEST_MAIN(TestView)
#include "tst_view.moc"
