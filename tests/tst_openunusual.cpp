// Open of files that are no ordinary page, as a user meets it: a pipe, a
// device or a folder is refused at once with its reason, and so is a file
// that cannot be used, leaving the window as it was; a file that reports no
// size is read whole; one long line without a break opens and takes keys.

#include "documents/documentmessages.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/steps.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sys/stat.h>
#include <thread>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

// Writes a file and opens it through the confirmation and the Open dialog.
QString openFile(WindowFixture &f, const QString &name, const QByteArray &bytes)
{
    const QString path = f.tempPath(name);
    WindowFixture::writeFile(path, bytes);
    f.platform().expectMessage(openFileQuestion(f.window().model().saveCount()), MessageKind::ConfirmOrCancel,
                               Answer::Ok);
    f.platform().expectOpen(path);
    f.run(Command::Open);
    return path;
}

// Ends the test run with a message when a command does not come back in
// time (an Open waiting for a writer to a pipe would never return).
class Watchdog
{
public:
    Watchdog(std::chrono::seconds limit, const char *what)
        : m_thread([this, limit, what] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, limit, [this] { return m_done; }))
                qFatal("%s did not come back within %lld s", what, qint64(limit.count()));
        })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};

}  // namespace

class TestOpenUnusual : public QObject
{
    Q_OBJECT

private slots:
    void fileReportingNoSizeIsReadWhole();
    void unusableFileChangesNothing_data();
    void unusableFileChangesNothing();
    void oneLongLineOpensAndTakesKeys();
};

void TestOpenUnusual::fileReportingNoSizeIsReadWhole()
{
    // Files under /proc report a size of 0; what they hold is read all the same.
    WindowFixture f;
    const QString path = QStringLiteral("/proc/self/status");
    f.platform().expectMessage(openFileQuestion(0), MessageKind::ConfirmOrCancel, Answer::Ok);
    f.platform().expectOpen(path);
    f.run(Command::Open);
    const QString text = f.text().text();
    QVERIFY2(text.startsWith(QStringLiteral("Name:\t")), qPrintable(text.left(40)));
    QVERIFY(text.contains(QStringLiteral("\nPid:\t%1\n").arg(QCoreApplication::applicationPid())));
    // Its lines end with LF alone: one line, as with any such file.
    QVERIFY(text.endsWith(QStringLiteral("\n\r\n")));
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Opened /proc/self/status, 1 line. ") + spokenStep(5));
    QCOMPARE(f.window().model().currentFileName(), path);
    VERIFY_SCRIPT(f);
}
void TestOpenUnusual::unusableFileChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("binary") << "binary" << "Not opened: the file holds binary data";
    QTest::newRow("too large") << "large" << "Not opened: the file is larger than 64 MB";
    QTest::newRow("missing") << "missing" << "Not opened: the file could not be read";
    QTest::newRow("UTF-16 mark, odd length") << "bad UTF-16"
                                             << "Not opened: the file begins as UTF-16 text but is not UTF-16";
    // None of these may hold the window: a pipe nobody writes to, a device
    // without end, a folder.
    QTest::newRow("pipe without a writer") << "pipe" << "Not opened: this is not a regular file";
    QTest::newRow("/dev/zero") << "/dev/zero" << "Not opened: this is not a regular file";
    QTest::newRow("folder") << "folder" << "Not opened: this is not a regular file";
}

void TestOpenUnusual::unusableFileChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    WindowFixture f;
    MainWindow &w = f.window();
    const QString first = openFile(f, QStringLiteral("first.html"), "<p>first</p>\r\n");
    f.type(QStringLiteral("more "));
    const QString text = f.text().text();

    QString bad = f.tempPath(QStringLiteral("bad.html"));
    // The files that can be read back afterwards, to see they are unchanged.
    const bool regularFile = kind == QLatin1String("binary") || kind == QLatin1String("bad UTF-16")
                             || kind == QLatin1String("missing");
    if (kind == QLatin1String("binary")) {
        WindowFixture::writeFile(bad, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    } else if (kind == QLatin1String("bad UTF-16")) {
        WindowFixture::writeFile(bad, QByteArray("\xFF\xFEh\0i", 5));
    } else if (kind == QLatin1String("large")) {
        QFile big(bad);
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(64 * 1024 * 1024 + 1));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(bad));
    } else if (kind.startsWith(u'/')) {
        bad = kind;
    }
    const QByteArray badBefore = regularFile ? WindowFixture::readFile(bad) : QByteArray();
    QSignalSpy announced(&f.announcer(), &Announcer::announced);
    f.platform().expectMessage(openFileQuestion(0), MessageKind::ConfirmOrCancel, Answer::Ok);
    f.platform().expectOpen(bad);
    {
        const Watchdog watchdog(std::chrono::seconds(30), "Open of the file");
        f.run(Command::Open);
    }

    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), said);
    QCOMPARE(f.platform().messages.size(), 2);  // the two confirmations, nothing more
    QCOMPARE(f.text().text(), text);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + first);
    QCOMPARE(w.model().openedFileCount(), 1);
    QCOMPARE(w.model().step(), 5);
    QCOMPARE(w.model().currentFileName(), first);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);

    // Save still writes the text back to the file it came from, and the
    // refused file is left as it was.
    f.run(Command::Save);
    QCOMPARE(WindowFixture::readFile(first), QByteArray("more <p>first</p>\r\n\r\n"));
    if (regularFile)
        QCOMPARE(WindowFixture::readFile(bad), badBefore);
    else if (kind == QLatin1String("large"))
        QCOMPARE(QFileInfo(bad).size(), 64 * 1024 * 1024 + 1);
    VERIFY_SCRIPT(f);
}
void TestOpenUnusual::oneLongLineOpensAndTakesKeys()
{
    // A megabyte of letters and digits with no break anywhere, as in
    // encoded data. Laid out word by word it took the window minutes.
    WindowFixture f;
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray line(1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < line.size(); ++i)
        line[i] = letters[(i * 7919 + i / 61) % 62];
    // Generous: it takes about a second; laid out word by word, over half a minute.
    const Watchdog watchdog(std::chrono::seconds(20), "Open and typing in one long line");
    openFile(f, QStringLiteral("data.txt"), line);
    TextBox &box = f.text();
    QCOMPARE(box.text(), QString::fromLatin1(line + "\r\n"));
    box.setFocus();
    box.selectRange(line.size() / 2, 0);
    QTest::keyClicks(&box, QStringLiteral("x y"));
    QCoreApplication::processEvents();
    // The line is shown wrapped, over the box's width.
    const QTextLayout *layout = box.document()->firstBlock().layout();
    QVERIFY(layout->lineCount() > 1);
    QVERIFY(layout->lineAt(0).naturalTextWidth() <= box.viewport()->width());
    QCOMPARE(box.text(), QString::fromLatin1(line.left(line.size() / 2) + "x y" + line.mid(line.size() / 2) + "\r\n"));
    VERIFY_SCRIPT(f);
}
QTEST_MAIN(TestOpenUnusual)
#include "tst_openunusual.moc"
