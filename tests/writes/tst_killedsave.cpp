// Save As of a large page, killed (kill -9) at different moments: the file
// it was replacing holds either its old bytes or the whole new page, never
// a mix of the two.
//
// Each run starts this program again as a child that makes the page in a
// real window and saves it over the file; the test kills it a little later
// each time.

#include "output/pagewriter.h"
#include "tests/windowfixture.h"
#include "output/messages.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <iostream>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

const char childFlag[] = "--save-as-until-killed";
const QString keywords = QStringLiteral("large page");

QString largeBody()
{
    QString body;
    const QString line = QStringLiteral("<P>A line of a long page, typed long ago and kept.</P>\r\n");
    body.reserve(40 * 1024 * 1024);
    while (body.size() < 20 * 1024 * 1024)
        body += line;
    return body;
}

QByteArray newPage()
{
    return assembledPageBytes({keywords, QString(), QString(), QString(), largeBody()});
}

// The child: a window with the large page in Step 6, then Save As over
// the target, which it says it begins; it is killed during or after it.
int saveUntilKilled(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString target = QString::fromLocal8Bit(argv[2]);
    WindowFixture f;
    f.skipScriptCheck();
    f.text().setText(keywords);
    f.goToStep(5);
    f.text().setText(largeBody());
    f.run(Command::Next);
    f.platform().expectSave(target);
    f.platform().expectMessage(replaceFileQuestion(target), MessageKind::YesNoWarning, Answer::Yes);
    std::cout << "saving" << std::endl;
    f.action("mnuFileSaveAs")->trigger();
    std::cout << "saved" << std::endl;
    for (;;)
        QThread::sleep(1);  // waits for the kill
}

}  // namespace

class TestKilledSave : public QObject
{
    Q_OBJECT

private slots:
    void theFileIsOldOrNewNeverAMix_data();
    void theFileIsOldOrNewNeverAMix();
};

void TestKilledSave::theFileIsOldOrNewNeverAMix_data()
{
    QTest::addColumn<int>("delayMs");  // after the child begins the save
    for (int delay : {0, 20, 60, 150, 400, 1500})
        QTest::addRow("killed %d ms into the save", delay) << delay;
}

void TestKilledSave::theFileIsOldOrNewNeverAMix()
{
    QFETCH(int, delayMs);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("page.html"));
    const QByteArray old(5 * 1024 * 1024, 'o');
    WindowFixture::writeFile(target, old);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(childFlag), target});
    QVERIFY(child.waitForStarted());
    QVERIFY(QTest::qWaitFor([&child] { return child.readAllStandardOutput().contains("saving")
                                              || child.state() == QProcess::NotRunning; }, 60000));
    QVERIFY(child.state() == QProcess::Running);
    QTest::qWait(delayMs);
    child.kill();  // SIGKILL
    QVERIFY(child.waitForFinished(10000));

    const QByteArray now = WindowFixture::readFile(target);
    qInfo("killed %d ms into the save: the file holds the %s page", delayMs, now == old ? "old" : "new");
    QVERIFY2(now == old || now == newPage(),
             qPrintable(QStringLiteral("the file is a mix: %1 bytes").arg(now.size())));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], childFlag) == 0)
        return saveUntilKilled(argc, argv);
    QApplication app(argc, argv);
    TestKilledSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedsave.moc"
