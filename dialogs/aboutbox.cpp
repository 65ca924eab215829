/*
 * Builds the About dialog. The constructor makes the controls, fills in the texts and fits the box
 * on screen, in that order, because fillIn finds its labels by the object names that buildControls
 * gives them. The box is not modal and deletes itself when it closes. System Info looks for an
 * outside tool and starts it through the Platform, and shows a notice when that does not work.
 */
#include "dialogs/aboutbox.h"

#include "help/sysinfo.h"
#include "output/messages.h"
#include "platform/platform.h"
#include "widgets/accessibleroles.h"
#include "widgets/artwork.h"
#include "widgets/screenfit.h"
#include "widgets/enterpresses.h"
#include "wizard/appinfo.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tidewell {

namespace {

QFrame *makeLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setAccessibleName(QStringLiteral("Separator"));
    setAccessibleRole(line, QAccessible::Separator);
    return line;
}

// The plain text format stops the label from reading its text as markup, and word wrap lets long
// texts such as the licence notice break across lines.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

AboutBox::AboutBox(Platform &platform, QWidget *parent)
    : QDialog(parent)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("frmAbout"));
    // With the close connected in buildControls, this frees the box on OK, so no caller may keep a
    // pointer to it after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    installEnterPressesButtons();
    buildControls();
    fillIn();
    fitOnScreen(this);
    // However the box closes, the main window gets the keyboard back, also
    // where no window manager hands it on.
    connect(this, &QDialog::finished, this, [this] {
        if (parentWidget())
            parentWidget()->window()->activateWindow();
    });
}

QString AboutBox::disclaimerText()
{
    const QUrl download(downloadPageAddress());
    // Only the part before the path is kept, so the notice names the site instead of the download
    // page itself.
    const QString site = download.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    return QStringLiteral(
               "Copyright \u00A9 Marrowby Software. Tidewell is free software: you may share "
               "and change it under the terms of the GNU General Public License, version 3 or "
               "later. It comes without warranty of any kind; Marrowby Software is not liable "
               "for any loss or damage that arises from its use. Updates and answers to common "
               "questions are on the Marrowby Software web site, %1.")
        .arg(site);
}

void AboutBox::buildControls()
{
    auto *picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(artworkPixmap(QStringLiteral("tidewell"), QSize(64, 64)));
    picIcon->setFixedSize(64, 64);
    picIcon->setAccessibleName(QStringLiteral("Tidewell icon"));

    QLabel *lblTitle = makeLabel(this, "lblTitle");
    QFont titleFont = lblTitle->font();
    // The title is 1.8 times the label's default size; the version and the description below use
    // 1.15 times, taken from lblVersion's font before any label's font changes.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    QLabel *lblVersion = makeLabel(this, "lblVersion");
    QLabel *lblDescription = makeLabel(this, "lblDescription",
                                       QStringLiteral("Tidewell is a user-friendly application you can use to create "
                                                      "simple but high-quality web pages with very little or no "
                                                      "knowledge of HTML at all."));
    QLabel *lblDisclaimer = makeLabel(this, "lblDisclaimer", disclaimerText());
    QFont larger = lblVersion->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.15);
    for (QLabel *label : {lblVersion, lblDescription})
        label->setFont(larger);

    auto *cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    cmdOK->setAccessibleDescription(QStringLiteral("Close the About box"));
    cmdOK->setDefault(true);
    auto *cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAccessibleName(QStringLiteral("System Info..."));
    cmdSysInfo->setAccessibleDescription(QStringLiteral("Show information about this computer"));
    // Without auto-default, taking the focus does not make this button the default, so OK stays
    // the default button.
    cmdSysInfo->setAutoDefault(false);

    auto *texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addWidget(lblDescription);
    auto *top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(makeLine(this));
    layout->addWidget(lblDisclaimer);
    layout->addWidget(makeLine(this));
    layout->addLayout(buttons);
    setMinimumWidth(520);
    // OK comes before System Info in the tab order, which matches their left-to-right places in
    // the button row.
    setTabOrder(cmdOK, cmdSysInfo);

    // OK unloads the box (WA_DeleteOnClose): the next About loads a new one.
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutBox::startSysInfo);
}

void AboutBox::fillIn()
{
    // Major and minor are joined by a dot: 2 and 5 give "2.5".
    const QString version = QString::number(VersionMajor) + QLatin1Char('.') + QString::number(VersionMinor);
    setWindowTitle(QStringLiteral("About ") + applicationTitle() + version);
    // These lookups rely on the object names set in buildControls; a renamed label would give a
    // null pointer here.
    auto *lblTitle = findChild<QLabel *>(QStringLiteral("lblTitle"));
    auto *lblVersion = findChild<QLabel *>(QStringLiteral("lblVersion"));
    auto *lblDescription = findChild<QLabel *>(QStringLiteral("lblDescription"));
    auto *lblDisclaimer = findChild<QLabel *>(QStringLiteral("lblDisclaimer"));
    lblVersion->setText(QStringLiteral("Version ") + version + QStringLiteral(" (for Visually Impaired)"));
    lblTitle->setText(applicationTitle());
    // A screen reader reads the window's name and then the labels of the
    // box (they never take the focus); a description of the window would
    // be read after them, the same text a second time.
    setAccessibleName(windowTitle());
    // Each label's accessible name is set after its text, so it matches what is shown.
    for (QLabel *label : {lblTitle, lblVersion, lblDescription, lblDisclaimer})
        label->setAccessibleName(label->text());
}

void AboutBox::startSysInfo()
{
    // The notice is shown both when no tool is found and when the platform reports that starting
    // it failed.
    if (const std::optional<QString> tool = findSysInfoTool(); tool && m_platform.startProgram(*tool))
        return;
    m_platform.showMessage(this, sysInfoUnavailableMessage(), MessageKind::Notice, applicationTitle());
}

}  // namespace tidewell
