/*
 * Writes the benchmark input files into one temporary folder, once per run, and caches each path
 * by its size and line ends. It reads the process's memory figures from the Linux proc files. The
 * other helpers drive a window fixture: they script and run Open, flush pending events, place the
 * caret, and turn a broken script into a skipped benchmark.
 */
#include "benchsupport.h"

#include "documents/documentmessages.h"
#include "generatedpage.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTextCursor>

namespace tidewell::bench {

namespace {

// The folder is made on first use and, as a function-local static, is removed with its files when
// the program exits.
QTemporaryDir &pageFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// A line such as "VmHWM:   20480 kB" gives 20480 / 1024 = 20 MB; the result is 0 when the file
// cannot be opened or has no such field.
double statusFieldMB(QByteArrayView field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            const QByteArray kilobytes = line.mid(field.size()).trimmed().split(' ').value(0);
            return kilobytes.toDouble() / 1024.0;
        }
    }
    return 0;
}

}  // namespace

QString pageFile(int megabytes, LineEnds ends)
{
    // The cache is keyed by file name, so each size and line-end pair is written once per run; for
    // example, 10 MB with CrLf becomes "page-10mb-crlf.html".
    static QHash<QString, QString> made;
    const QString name = QStringLiteral("page-%1mb-%2.html")
                             .arg(megabytes)
                             .arg(ends == LineEnds::CrLf ? QStringLiteral("crlf") : QStringLiteral("lf"));
    if (auto it = made.constFind(name); it != made.constEnd())
        return *it;
    const QString path = pageFolder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(generatedPage(qsizetype(megabytes) * 1024 * 1024,
                             ends == LineEnds::CrLf ? QByteArrayView("\r\n") : QByteArrayView("\n")));
    file.close();
    made.insert(name, path);
    return path;
}

QString oneLineFile(int megabytes)
{
    static QHash<int, QString> made;
    if (auto it = made.constFind(megabytes); it != made.constEnd())
        return *it;
    const QString path = pageFolder().filePath(QStringLiteral("one-line-%1mb.txt").arg(megabytes));
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray line(qsizetype(megabytes) * 1024 * 1024, Qt::Uninitialized);
    // The index is reduced modulo 62, the number of characters in letters before its terminating
    // zero, so every byte is a letter or a digit.
    for (qsizetype i = 0; i < line.size(); ++i)
        line[i] = letters[(i * 7919 + i / 61) % 62];
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size())
        qFatal("cannot write %s", qPrintable(path));
    made.insert(megabytes, path);
    return path;
}

qint64 pageFileSize(int megabytes, LineEnds ends)
{
    return QFile(pageFile(megabytes, ends)).size();
}

void resetPeakMemory()
{
    // Writing 5 to clear_refs resets the peak resident size (Linux 4.0+).
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    // When the file cannot be opened, nothing is reset and the peak keeps its earlier value.
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

double peakMemoryMB()
{
    return statusFieldMB("VmHWM:");
}

double residentMemoryMB()
{
    return statusFieldMB("VmRSS:");
}

void settle()
{
    // Delivers the posted events, then runs one pass of the event loop without waiting for more.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void openThroughWindow(testing::WindowFixture &f, const QString &path)
{
    // Both expectations are set before the command runs, because Open asks for confirmation and
    // for a file while it runs.
    f.platform().expectMessage(openFileQuestion(f.window().model().saveCount()), MessageKind::ConfirmOrCancel,
                               Answer::Ok);
    f.platform().expectOpen(path);
    f.run(Command::Open);
}

void caretToMiddle(TextBox &box)
{
    QTextCursor cursor = box.textCursor();
    // This is half the character count: 101 characters put the caret at position 50.
    cursor.setPosition(box.document()->characterCount() / 2);
    box.setTextCursor(cursor);
}

bool scriptFollowed(benchmark::State &state, const testing::WindowFixture &f)
{
    QString why;
    if (f.scriptWasFollowed(&why))
        return true;
    state.SkipWithError(qPrintable(why));
    return false;
}

}  // namespace tidewell::bench
