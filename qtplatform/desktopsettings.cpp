/*
 * Reads the desktop's high-contrast setting by running gsettings once and waiting a bounded time
 * for its one-line answer.
 */
#include "qtplatform/desktopsettings.h"

#include <QProcess>
#include <QStandardPaths>

namespace tidewell {

namespace {

// gsettings answers at once; a desktop that does not is not waited for.
constexpr int answerWaitMs = 2000;

}  // namespace

bool desktopAsksHighContrast()
{
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return false;
    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                            QStringLiteral("high-contrast")});
    // A query that has not finished in time is killed and waited for again, then counted as no
    // high contrast.
    if (!query.waitForFinished(answerWaitMs)) {
        query.kill();
        query.waitForFinished(answerWaitMs);
        return false;
    }
    // Only a normal exit with code 0 and the output "true" counts; a failed query or any other
    // answer reads as false.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && query.readAllStandardOutput().trimmed() == "true";
}

}  // namespace tidewell
