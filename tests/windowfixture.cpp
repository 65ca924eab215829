#include "tests/windowfixture.h"

#include "app/paths.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace tidewell::testing {

WindowFixture::WindowFixture(bool withScratchFolder)
{
    m_scratch = m_dir.filePath(QStringLiteral("scratch"));
    if (withScratchFolder)
        prepareScratchFolderAt(m_scratch, programDataFolder());
    MainWindowPaths paths;
    paths.scratchFolder = m_scratch;
    paths.dataFolder = programDataFolder();
    m_window = std::make_unique<frmMain>(m_platform, paths);
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the test window did not become active");
    m_window->Text1->setFocus();
}

WindowFixture::~WindowFixture() = default;

QString WindowFixture::tempPath(const QString &name) const
{
    return m_dir.filePath(name);
}

void WindowFixture::type(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = m_window.get();
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClicks(target, QString(c));
    }
}

void WindowFixture::pressAlt(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = m_window.get();
    // The button this access key belongs to, if one can take it now.
    const QString marker = QStringLiteral("&") + QKeySequence(key).toString().toLower();
    QPushButton *button = nullptr;
    for (QPushButton *b : m_window->findChildren<QPushButton *>()) {
        if (b->isEnabled() && b->isVisible() && b->text().toLower().contains(marker))
            button = b;
    }
    std::unique_ptr<QSignalSpy> clicked;
    if (button)
        clicked = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);
    QTest::keyClick(target, key, Qt::AltModifier);
    // An access key clicks its button after a short animation; on a busy
    // machine that takes longer, so wait for the click itself.
    if (clicked) {
        if (clicked->isEmpty() && !clicked->wait(5000))
            qWarning("the access key did not click its button");
    } else
        QTest::qWait(200);
}

void WindowFixture::goToStep(int step)
{
    while (m_window->currentStep() < step)
        m_window->cmdNext_Click();
}

QByteArray WindowFixture::readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WindowFixture::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

bool WindowFixture::scriptWasFollowed(QString *why) const
{
    QStringList problems = m_platform.failures();
    for (const QString &p : m_platform.pendingExpectations())
        problems << QStringLiteral("never shown: ") + p;
    if (why)
        *why = problems.join(QStringLiteral("; "));
    return problems.isEmpty();
}

}  // namespace tidewell::testing
