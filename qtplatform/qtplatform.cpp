/*
 * Implements most of the Qt platform's calls: message boxes, the text prompt, launching URLs and
 * programs, the clipboard, and the sound and screen-reader checks. Each modal call hands the
 * keyboard back to the owner's window once it closes. The prompt player and the screen-reader
 * status are made on first use and kept while the platform lives.
 */
#include "qtplatform/qtplatform.h"

#include "qtplatform/qtpromptplayer.h"
#include "qtplatform/screenreaderstatus.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputDialog>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QUrl>

namespace tidewell {

void giveKeyboardBack(QWidget *owner)
{
    // A null owner has no window to return to, so nothing is activated.
    if (owner)
        owner->window()->activateWindow();
}

QtPlatform::QtPlatform() = default;

std::optional<QString> QtPlatform::askForText(QWidget *owner, const QString &prompt, const QString &title)
{
    bool ok = false;
    // ok is false when the user cancels, which gives nullopt; an accepted empty line is still
    // returned, as an empty string.
    const QString text = QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, QString(), &ok);
    giveKeyboardBack(owner);
    return ok ? std::optional<QString>(text) : std::nullopt;
}
QtPlatform::~QtPlatform() = default;

Answer QtPlatform::showMessage(QWidget *owner, const QString &text, MessageKind kind, const QString &title)
{
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    // The text is read from the box's label; given again as the box's
    // description, a screen reader would say it twice.
    box.setAccessibleName(title);
    // Each kind sets the icon, the buttons and, where there is a choice, the default and Escape
    // buttons that the Answer rules rely on.
    switch (kind) {
    case MessageKind::ConfirmOrCancel:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageKind::YesNoWarning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageKind::SaveDiscardCancel:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageKind::Notice:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    const int button = box.exec();
    giveKeyboardBack(owner);
    switch (button) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    // Ok, and any result not matched above, give Answer::Ok.
    default:
        return Answer::Ok;
    }
}

bool QtPlatform::launchUrl(const QString &url)
{
    // A web address goes as it is; anything else is a local file path.
    QUrl target(url);
    const QString scheme = target.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")
        && scheme != QLatin1String("mailto") && scheme != QLatin1String("file"))
        target = QUrl::fromLocalFile(url);
    return QDesktopServices::openUrl(target);
}

bool QtPlatform::startProgram(const QString &path)
{
    // Started directly, never through a shell, so the path is not interpreted.
    return QProcess::startDetached(path, {});
}

PromptPlayer &QtPlatform::promptPlayer()
{
    // Created on the first request, so a platform that never plays prompts builds no player.
    if (!m_player)
        m_player = std::make_unique<QtPromptPlayer>();
    return *m_player;
}

bool QtPlatform::hasSoundOutput()
{
    // An empty list of output devices means the prompts have nowhere to play.
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool QtPlatform::screenReaderRunning()
{
    // The status object is created on the first query and kept, so later calls reuse it.
    if (!m_screenReader)
        m_screenReader = std::make_unique<ScreenReaderStatus>();
    return m_screenReader->running();
}

QString QtPlatform::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void QtPlatform::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace tidewell
