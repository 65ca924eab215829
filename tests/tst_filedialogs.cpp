// The file dialogs: the rules by which they read their settings, and the
// real Qt file dialog as they set it up.

#include "output/messages.h"
#include "output/pagewriter.h"
#include "qtplatform/filefilter.h"
#include "qtplatform/qtfiledialogs.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/appinfo.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

// The first three pairs check pure functions row by row. The last two set up a real QFileDialog,
// which is never shown.
class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void dialogFilters_data();
    void dialogFilters();
    void defaultExtension_data();
    void defaultExtension();
    void initialFolder_data();
    void initialFolder();
    void qtSaveDialogSetUp();
    void qtOpenDialogWithoutHelp();
};

void TestFileDialogs::dialogFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("nameFilters");
    QTest::addColumn<QString>("selected");
    // The filter string alternates description|patterns. The index counts from 1, and 0 or an
    // out-of-range 9 falls back to the first filter. In this row the patterns "*htm;*.html"
    // replace the description's bracket, giving "HTML Files (*htm *.html)": the semicolons become
    // spaces, the brackets are not doubled, and "*.*" becomes "*".
    QTest::newRow("Save: patterns as given, shown once, all files as *")
        << "HTML Files (*.htm;*.html)|*htm;*.html|All Files (*.*)|*.*" << 1
        << QStringList{"HTML Files (*htm *.html)", "All Files (*)"} << "HTML Files (*htm *.html)";
    QTest::newRow("Save As, opened file")
        << "HTML Files (*.html)|*.html|All Files (*.*)|*.*" << 1
        << QStringList{"HTML Files (*.html)", "All Files (*)"} << "HTML Files (*.html)";
    QTest::newRow("Open: spaces after the separators")
        << "HTML Files (*.htm; *.html)|*.htm; *.html|Text files (*.txt)|*.txt|All Files (*.*)|*.*" << 1
        << QStringList{"HTML Files (*.htm *.html)", "Text files (*.txt)", "All Files (*)"}
        << "HTML Files (*.htm *.html)";
    QTest::newRow("second selected") << "A|*.a|B|*.b" << 2 << QStringList{"A (*.a)", "B (*.b)"} << "B (*.b)";
    QTest::newRow("index out of range: the first") << "A|*.a|B|*.b" << 9 << QStringList{"A (*.a)", "B (*.b)"}
                                                    << "A (*.a)";
    QTest::newRow("index 0: the first") << "A|*.a" << 0 << QStringList{"A (*.a)"} << "A (*.a)";
    // With no description, the patterns alone make up the name filter.
    QTest::newRow("no description") << "|*.txt" << 1 << QStringList{"*.txt"} << "*.txt";
    // A trailing description with no pattern part is dropped, so only "A (*.a)" is left.
    QTest::newRow("description without patterns left out") << "A|*.a|Lonely" << 1 << QStringList{"A (*.a)"}
                                                            << "A (*.a)";
    // " ; " holds no pattern once it is split, so "Empty" is dropped and index 1 then selects B.
    QTest::newRow("empty pattern list left out") << "Empty| ; |B|*.b" << 1 << QStringList{"B (*.b)"} << "B (*.b)";
    // An empty filter string gives no name filters and an empty selection.
    QTest::newRow("empty filter") << "" << 1 << QStringList{} << "";
}

void TestFileDialogs::dialogFilters()
{
    QFETCH(QString, filter);
    QFETCH(int, index);
    QFETCH(QStringList, nameFilters);
    QFETCH(QString, selected);
    const DialogFilters result = tidewell::dialogFilters(filter, index);
    QCOMPARE(result.nameFilters, nameFilters);
    QCOMPARE(result.selected, selected);
}

void TestFileDialogs::defaultExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("result");
    // The extension is added only when the last path part has none. Its dot is optional, a leading
    // dot does not count as an extension, a trailing dot does, and a path ending in a slash is
    // left alone.
    QTest::newRow("no extension") << "/home/u/mypage" << ".html" << "/home/u/mypage.html";
    QTest::newRow("extension given without dot") << "/home/u/mypage" << "html" << "/home/u/mypage.html";
    QTest::newRow("has .htm") << "/home/u/mypage.htm" << ".html" << "/home/u/mypage.htm";
    QTest::newRow("has another extension") << "/home/u/notes.txt" << ".html" << "/home/u/notes.txt";
    QTest::newRow("dot in a folder only") << "/home/u.v/mypage" << ".html" << "/home/u.v/mypage.html";
    QTest::newRow("leading dot is no extension") << "/home/u/.page" << ".html" << "/home/u/.page.html";
    QTest::newRow("trailing dot kept") << "/home/u/mypage." << ".html" << "/home/u/mypage.";
    QTest::newRow("no default extension") << "/home/u/mypage" << "" << "/home/u/mypage";
    QTest::newRow("relative name") << "mypage" << ".html" << "mypage.html";
    QTest::newRow("folder path") << "/home/u/" << ".html" << "/home/u/";
}

void TestFileDialogs::defaultExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, ext);
    QFETCH(QString, result);
    QCOMPARE(withDefaultExtension(path, ext), result);
}

void TestFileDialogs::initialFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("result");
    // Relative folders are resolved against the second argument, "/work/here". Both an empty
    // folder and "./" give that folder itself, and an absolute folder is kept as it is.
    QTest::newRow("empty") << "" << "/work/here";
    QTest::newRow("dot slash") << "./" << "/work/here";
    QTest::newRow("relative") << "pages/web" << "/work/here/pages/web";
    QTest::newRow("absolute") << "/srv/pages" << "/srv/pages";
}

void TestFileDialogs::initialFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, result);
    QCOMPARE(tidewell::initialFolder(folder, QStringLiteral("/work/here")), result);
}

void TestFileDialogs::qtSaveDialogSetUp()
{
    // The real dialog, set up but never shown.
    QTemporaryDir dir;
    const QString chosen = QDir(dir.path()).filePath(QStringLiteral("page.html"));
    FileDialogSettings r;
    r.title = QStringLiteral("Save");
    r.filter = QStringLiteral("HTML Files (*.htm;*.html)|*htm;*.html|All Files (*.*)|*.*");
    // filterIndex 2 picks the second filter, so "All Files (*)" must be the one selected.
    r.filterIndex = 2;
    r.defaultExt = QStringLiteral(".html");
    r.fileName = chosen;
    // A help topic is given, so the dialog gets a Help button that calls the callback.
    r.help = HelpTopic{QStringLiteral("/help/file.html"), 4};

    QFileDialog dialog;
    int helpCalls = 0;
    prepareFileDialog(dialog, r, QFileDialog::AcceptSave, [&helpCalls] { ++helpCalls; });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save"));
    // The non-native dialog is what lets findChild reach its button box below.
    // DontConfirmOverwrite keeps the dialog from asking about replacement, since the program asks
    // its own replace question, as the closing tests show.
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog.nameFilters(), QStringList({"HTML Files (*htm *.html)", "All Files (*)"}));
    QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("All Files (*)"));
    // Canonical paths are compared so that a symbolic link in the temporary path does not make the
    // same folder look different.
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    // The screen reader hears which folder it shows.
    QCOMPARE(dialog.accessibleDescription(),
             QStringLiteral("In the folder ") + QDir::toNativeSeparators(dialog.directory().absolutePath()));

    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QPushButton *help = buttons->button(QDialogButtonBox::Help);
    QVERIFY(help);
    QSignalSpy finished(&dialog, &QDialog::finished);
    help->click();
    help->click();
    QCOMPARE(helpCalls, 2);
    // Two clicks make two calls, and no finished signal is sent, because Help neither accepts nor
    // rejects.
    QCOMPARE(finished.count(), 0);  // Help leaves the dialog open

    // Without a name the dialog starts in the current folder.
    QFileDialog plain;
    // With the name cleared, no folder can be taken from it.
    r.fileName.clear();
    prepareFileDialog(plain, r, QFileDialog::AcceptSave, [] {});
    QCOMPARE(QDir(plain.directory()).canonicalPath(), QDir::current().canonicalPath());
}

void TestFileDialogs::qtOpenDialogWithoutHelp()
{
    // With no help topic set, no Help button is added. In open mode the dialog takes only an
    // existing file, and index 1 selects the first filter, with the spaces after its semicolons
    // dropped.
    FileDialogSettings r;
    r.title = QStringLiteral("Open");
    r.filter = QStringLiteral("HTML Files (*.htm; *.html)|*.htm; *.html|Text files (*.txt)|*.txt|All Files (*.*)|*.*");
    r.filterIndex = 1;
    QFileDialog dialog;
    prepareFileDialog(dialog, r, QFileDialog::AcceptOpen, [] {});
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("HTML Files (*.htm *.html)"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QVERIFY(!buttons->button(QDialogButtonBox::Help));
}

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
