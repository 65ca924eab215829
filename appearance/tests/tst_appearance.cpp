// The colours of the two looks measured as the eye reads them, and the
// steps of the text size.

#include "appearance/contrast.h"
#include "appearance/look.h"
#include "appearance/textsize.h"

#include <QtTest>

using namespace tidewell;

// Checks the contrast formula against known values and the looks against their targets, then the
// text-size steps.
class TestAppearance : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void highContrastReadsAtSevenToOne();
    void focusRingStandsOutInBothLooks_data();
    void focusRingStandsOutInBothLooks();
    void styleSheetNamesTheLooksColours_data();
    void styleSheetNamesTheLooksColours();
    void textSizeSteps_data();
    void textSizeSteps();
    void textSizeReachesThreeTimesAndBack();
};

// The expected ratios are rounded to two decimals, which fits the 0.01 tolerance of the check.
void TestAppearance::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, the other way") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    QTest::newRow("the old teal on dark red") << QColor(0, 192, 192) << QColor(192, 0, 0) << 2.87;
    QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    QTest::newRow("yellow on black") << QColor(255, 255, 0) << QColor(Qt::black) << 19.56;
}

void TestAppearance::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // On failure, the message gives the ratio the code computed.
    QVERIFY2(qAbs(tidewell::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(tidewell::contrastRatio(a, b))));
}

// Every text pair of the high-contrast look must reach 7:1, the strong-contrast target.
void TestAppearance::highContrastReadsAtSevenToOne()
{
    for (const ColourPair &pair : textPairs(highContrastLook())) {
        const double ratio = tidewell::contrastRatio(pair.front, pair.back);
        QVERIFY2(ratio >= 7.0, qPrintable(QStringLiteral("%1: %2:1").arg(pair.what).arg(ratio)));
    }
}

void TestAppearance::focusRingStandsOutInBothLooks_data()
{
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("normal") << false;
    QTest::newRow("high contrast") << true;
}

// The ring must be at least 2px wide and reach 3:1 against each thing beside it, in both looks.
void TestAppearance::focusRingStandsOutInBothLooks()
{
    QFETCH(bool, highContrast);
    QVERIFY(FocusRingWidth >= 2);
    for (const ColourPair &pair : focusRingPairs(lookFor(highContrast))) {
        const double ratio = tidewell::contrastRatio(pair.front, pair.back);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: %2:1").arg(pair.what).arg(ratio)));
    }
}

void TestAppearance::styleSheetNamesTheLooksColours_data()
{
    // Uses the same two rows, normal and high contrast.
    focusRingStandsOutInBothLooks_data();
}

void TestAppearance::styleSheetNamesTheLooksColours()
{
    // The sheet is what the window shows: each colour of the look is in it.
    QFETCH(bool, highContrast);
    const Look &look = lookFor(highContrast);
    const QString sheet = lookStyleSheet(look);
    // The two lists are joined, so each text colour, each background and the ring colour are
    // searched for in the sheet.
    for (const ColourPair &pair : textPairs(look) + focusRingPairs(look)) {
        QVERIFY2(sheet.contains(pair.front.name()), qPrintable(pair.what));
        QVERIFY2(sheet.contains(pair.back.name()), qPrintable(pair.what));
    }
    // With a ring of 3, the focused rule must read, for example, "3px solid #ffff00" in high
    // contrast.
    QVERIFY(sheet.contains(QStringLiteral("%1px solid %2").arg(FocusRingWidth).arg(look.focusRing.name())));
}

void TestAppearance::textSizeSteps_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("larger");
    QTest::addColumn<int>("smaller");
    // 140 lies between 125 and 150, so it goes up to 150 and down to 125. At 400 and 50, the size
    // stays where it is in one direction.
    QTest::newRow("normal") << 100 << 110 << 90;
    QTest::newRow("between steps") << 140 << 150 << 125;
    QTest::newRow("largest") << 400 << 400 << 350;
    QTest::newRow("smallest") << 50 << 67 << 50;
}

void TestAppearance::textSizeSteps()
{
    QFETCH(int, percent);
    QFETCH(int, larger);
    QFETCH(int, smaller);
    QCOMPARE(largerTextSize(percent), larger);
    QCOMPARE(smallerTextSize(percent), smaller);
}

// Climbs from 100 until a step returns its input (400), then descends. Each step down must be
// strictly smaller, and the descent ends at 50.
void TestAppearance::textSizeReachesThreeTimesAndBack()
{
    int percent = NormalTextSize;
    while (largerTextSize(percent) != percent)
        percent = largerTextSize(percent);
    QVERIFY(percent >= 300);
    while (smallerTextSize(percent) != percent) {
        const int next = smallerTextSize(percent);
        QVERIFY(next < percent);
        percent = next;
    }
    QVERIFY(percent <= 50);
    // 12 points at 300% gives 12 × 300 / 100 = 36.
    QCOMPARE(scaledPointSize(12, 300), 36.0);
}

// The tests need only colours and strings, so they run without an application object.
QTEST_APPLESS_MAIN(TestAppearance)
#include "tst_appearance.moc"
