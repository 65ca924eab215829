/*
 * Tests the wizard's step captions and direction texts, the conversion between program text (CR LF
 * line ends) and text-box text, and StepStore's writing of step files. Caption tests check exact
 * parsing both ways; box-text tests pin each line-break form and a round trip for each data row.
 * StepStore tests write into a QTemporaryDir and read the file bytes back, including failing
 * writes where the in-memory text must survive.
 */
#include "wizard/linebreaks.h"
#include "wizard/steps.h"
#include "wizard/stepstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tidewell;

class TestWizard : public QObject
{
    Q_OBJECT

private slots:
    void captionsAreExact_data();
    void captionsAreExact();
    void directionsHoldTheirLineBreaksAndQuotes();

    void boxTextRoundTrip_data();
    void boxTextRoundTrip();
    void boxTextForms();

    void storeWritesTextAndCrLf_data();
    void storeWritesTextAndCrLf();
    void storeInStepSixChangesNothing();
    void storeReplacesWholeFile();
    void storeWithoutFolderKeepsTextsInMemory();
    void failedStoreLeavesOldFileWhole();
    void clearEmptiesAllTexts();

private:
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// Rows with step 0 must not parse: matching is exact in case, trailing space, the range 1 to 6,
// and emptiness.
void TestWizard::captionsAreExact_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("step");
    QTest::newRow("step 1") << "Step 1" << 1;
    QTest::newRow("step 6") << "Step 6" << 6;
    QTest::newRow("lower case") << "step 5" << 0;
    QTest::newRow("trailing space") << "Step 5 " << 0;
    QTest::newRow("step 7") << "Step 7" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestWizard::captionsAreExact()
{
    QFETCH(QString, caption);
    QFETCH(int, step);
    QCOMPARE(stepFromCaption(caption), step);
    // Only captions that parse are checked the other way, since step 0 has no caption.
    if (step)
        QCOMPARE(stepCaption(step), caption);
}

void TestWizard::directionsHoldTheirLineBreaksAndQuotes()
{
    QCOMPARE(stepDirections(1),
             QStringLiteral("Type in your metatag keywords and keyword phrases in the \r\n"
                            "textbox.  Separate each word or phrase by a comma and a \r\n"
                            "space."));
    const QString two = stepDirections(2);
    // Exactly two quote characters, both around the example sentence, and the text ends on the
    // closing one.
    QCOMPARE(two.count(QLatin1Char('"')), 2);
    QVERIFY(two.contains(QStringLiteral("\"This page is about widgets of all \r\nshapes, sizes, and colors.\"")));
    QVERIFY(two.endsWith(QLatin1Char('"')));
    QCOMPARE(stepDirections(6).count(QStringLiteral("\r\n")), 5);
    QVERIFY(stepDirections(6).contains(QStringLiteral("the <<Previous button")));
    // Matches any LF that follows a character other than CR.
    for (int s = 1; s <= 6; ++s)
        QVERIFY(!stepDirections(s).contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
}

void TestWizard::boxTextRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("crlf lines") << "a\r\nb\r\n";
    QTest::newRow("lone lf kept") << "a\nb\r\nc";
    QTest::newRow("only lone lfs") << "\n\na\nb\n";
    QTest::newRow("line separator is a character") << QStringLiteral("a\u2028b\r\n");
    QTest::newRow("no-break space") << QStringLiteral("a\u00a0b");
    QTest::newRow("tags and quotes") << "<P>\"x\" & y</P>";
    QTest::newRow("characters Qt takes for breaks")
        << QStringLiteral("a\u2029\nb\uFDD0\r\n\uFDD1\u2029\u2029c");
}

void TestWizard::boxTextRoundTrip()
{
    QFETCH(QString, text);
    const QString box = toBoxText(text);
    QCOMPARE(fromBoxText(box), text);
    // Each CR LF becomes one box character, so "a\r\nb\r\n" (6 characters) becomes 4.
    QCOMPARE(box.size(), text.size() - text.count(QStringLiteral("\r\n")));
}

void TestWizard::boxTextForms()
{
    // One character per line end: U+2029 for CR LF (and a lone CR, which
    // the box also takes as a line end), "\n" for a lone LF.
    QCOMPARE(toBoxText(QStringLiteral("a\r\nb\nc\rd\u2028e")), QStringLiteral("a\u2029b\nc\u2029d\u2028e"));
    QCOMPARE(fromBoxText(QStringLiteral("a\u2029b\nc\u2028d")), QStringLiteral("a\r\nb\nc\u2028d"));
    QVERIFY(hasLoneLf(QStringLiteral("\nabc")));
    QVERIFY(hasLoneLf(QStringLiteral("a\r\nb\n")));
    // A trailing lone CR is not an LF, so this text has no lone LF.
    QVERIFY(!hasLoneLf(QStringLiteral("a\r\nb\r\n\r")));
    QVERIFY(!hasLoneLf(QString()));

    // The characters Qt takes for breaks are breaks standing for
    // themselves; U+2029 needs a character of its own for that.
    QCOMPARE(toBoxText(QStringLiteral("a\u2029\nb\uFDD0c\uFDD1")), QStringLiteral("a\r\nb\uFDD0c\uFDD1"));
    QCOMPARE(fromBoxText(QStringLiteral("a\r\nb\uFDD0\u2029")), QStringLiteral("a\u2029\nb\uFDD0\r\n"));
    // A join of two blocks of one line stands for nothing.
    const QString joined = QStringLiteral("ab") + BoxBreak::Join + QStringLiteral("c\u2029d") + BoxBreak::Join;
    // Both Join characters vanish, and the U+2029 becomes CR LF.
    QCOMPARE(fromBoxText(joined), QStringLiteral("abc\r\nd"));
    QVERIFY(programTextOfBreak(BoxBreak::Join).isEmpty());
    // Qt would take "\r\n" for one break.
    QCOMPARE(toQtInsertion(QStringLiteral("a\r\nb")), QStringLiteral("a\u2029\nb"));
    QVERIFY(hasBreaksOtherThanCrLf(QStringLiteral("a\r\nb\n")));
    QVERIFY(hasBreaksOtherThanCrLf(QStringLiteral("a\u2029")));
    QVERIFY(hasBreaksOtherThanCrLf(QStringLiteral("\uFDD1")));
    // A lone CR, U+2028 and the neighbours U+FDCF, U+FDD2 and U+FFFF do not count, which pins the
    // edges of the U+FDD0/U+FDD1 pair.
    QVERIFY(!hasBreaksOtherThanCrLf(QStringLiteral("a\r\nb\rc\u2028\uFDCF\uFDD2\uFFFF")));
}

void TestWizard::storeWritesTextAndCrLf_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // One CR LF is always appended to the UTF-8 text, even to an empty text or one already ending
    // in CR LF ("x\r\n" becomes "x\r\n\r\n").
    QTest::newRow("empty step 1") << 1 << "" << QByteArray("\r\n");
    QTest::newRow("two lines step 5") << 5 << "a\r\nb" << QByteArray("a\r\nb\r\n");
    QTest::newRow("ends with crlf") << 3 << "x\r\n" << QByteArray("x\r\n\r\n");
    QTest::newRow("utf-8") << 4 << QStringLiteral("caf\u00e9") << QByteArray("caf\xc3\xa9\r\n");
}

void TestWizard::storeWritesTextAndCrLf()
{
    QFETCH(int, step);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    StepStore store(dir.path());
    QVERIFY(store.store(step, text));
    QCOMPARE(readAll(store.stepFilePath(step)), bytes);
    QCOMPARE(store.stepText(step), text);
    QCOMPARE(store.pageText(step), text);
}

void TestWizard::storeInStepSixChangesNothing()
{
    QTemporaryDir dir;
    StepStore store(dir.path());
    // Storing step 6 reports success yet writes no file and sets none of texts 1 to 5.
    QVERIFY(store.store(6, QStringLiteral("ignored")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    for (int s = 1; s <= 5; ++s)
        QVERIFY(store.stepText(s).isEmpty());
}

void TestWizard::storeReplacesWholeFile()
{
    QTemporaryDir dir;
    StepStore store(dir.path());
    store.store(2, QStringLiteral("a much longer first text"));
    store.store(2, QStringLiteral("short"));
    // The shorter second text leaves no tail of the longer first one.
    QCOMPARE(readAll(store.stepFilePath(2)), QByteArray("short\r\n"));
}

void TestWizard::storeWithoutFolderKeepsTextsInMemory()
{
    QTemporaryDir dir;
    StepStore store(dir.filePath(QStringLiteral("missing")));
    // With no folder the write fails, yet both the step text and the page text keep the new value.
    QVERIFY(!store.store(1, QStringLiteral("abc")));
    QCOMPARE(store.stepText(1), QStringLiteral("abc"));
    QCOMPARE(store.pageText(1), QStringLiteral("abc"));
}

void TestWizard::failedStoreLeavesOldFileWhole()
{
    if (::geteuid() == 0)
        QSKIP("root ignores folder permissions");
    QTemporaryDir dir;
    StepStore store(dir.path());
    QVERIFY(store.store(1, QStringLiteral("old text")));
    // Without write permission on the folder, no file can be made or replaced in it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QVERIFY(!store.store(1, QStringLiteral("new")));
    // Write permission comes back before the check, so the file can be read and QTemporaryDir can
    // remove the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(readAll(store.stepFilePath(1)), QByteArray("old text\r\n"));
}

void TestWizard::clearEmptiesAllTexts()
{
    QTemporaryDir dir;
    StepStore store(dir.path());
    for (int s = 1; s <= 5; ++s)
        store.store(s, QStringLiteral("t%1").arg(s));
    store.setPageText(3, QStringLiteral("other"));
    // clear empties both the step texts and the page texts (page 3 differed from its step text)
    // but leaves the step files on disk.
    store.clear();
    for (int s = 1; s <= 5; ++s) {
        QVERIFY(store.stepText(s).isEmpty());
        QVERIFY(store.pageText(s).isEmpty());
        QVERIFY(QFile::exists(store.stepFilePath(s)));
    }
}

QTEST_GUILESS_MAIN(TestWizard)
#include "tst_wizard.moc"
