/*
 * Builds the About box and runs its two buttons. buildControls creates the icon, labels, two
 * separators and buttons and lays them out. Form_Load then fills in the title and version and
 * copies each label's text into accessibility names and the window description, so a screen reader
 * reads the box when it opens. OK closes the box, which then deletes itself. System Info looks up
 * the tool through the platform's registry and file checks, then starts it or shows a message.
 * When the box finishes, the owner's window is activated again.
 */
#include "app/frmabout.h"

#include "app/accessibleroles.h"
#include "app/appinfo.h"
#include "app/artwork.h"
#include "app/platform.h"
#include "help/sysinfo.h"
#include "output/messages.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tidewell {

namespace {

// Each separator gets the Separator role and a name, so assistive tools can report it instead of
// an unnamed frame.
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

// Plain text keeps captions from being read as rich text, and word wrap lets long texts such as
// the notice break across lines within the dialog's width.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

frmAbout::frmAbout(Platform &platform, QWidget *parent)
    : QDialog(parent)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Each close frees the box and its children, so a later About builds and loads a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    buildControls();
    // Form_Load must follow buildControls, because it writes into the labels created there.
    Form_Load();
    // However the box closes, the main window gets the keyboard back, also
    // where no window manager hands it on.
    connect(this, &QDialog::finished, this, [this] {
        // With no owner there is no window to reactivate; window() reaches the top-level window
        // even when the parent is a child widget.
        if (parentWidget())
            parentWidget()->window()->activateWindow();
    });
}

QString frmAbout::disclaimerText()
{
    // Path, query and fragment are dropped, so the notice names only the scheme and host (and
    // port, if any) of the download address.
    const QUrl download(downloadPageAddress());
    const QString site = download.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    return QStringLiteral(
               "Copyright \u00A9 Marrowby Software. Tidewell is provided as it is, without "
               "warranty of any kind; Marrowby Software is not liable for any loss or damage "
               "that arises from its use. The licence terms, updates and answers to common "
               "questions are on the Marrowby Software web site, %1.")
        .arg(site);
}

void frmAbout::buildControls()
{
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(artworkPixmap(QStringLiteral("tidewell"), QSize(64, 64)));
    picIcon->setFixedSize(64, 64);
    picIcon->setAccessibleName(QStringLiteral("Tidewell icon"));

    lblTitle = makeLabel(this, "lblTitle");
    QFont titleFont = lblTitle->font();
    // The title is 1.8 times the default size and bold; a 9-point default becomes 16.2 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = makeLabel(this, "lblVersion");
    lblDescription = makeLabel(this, "lblDescription",
                               QStringLiteral("Tidewell is a user-friendly application you can use to create "
                                              "simple but high-quality web pages with very little or no "
                                              "knowledge of HTML at all."));
    lblDisclaimer = makeLabel(this, "lblDisclaimer", disclaimerText());
    QFont larger = lblVersion->font();
    // Version and description are 1.15 times the default size (9 points becomes 10.35); the notice
    // keeps the default size.
    larger.setPointSizeF(larger.pointSizeF() * 1.15);
    for (QLabel *label : {lblVersion, lblDescription})
        label->setFont(larger);

    // Two separate frames are needed, because the layout puts Line1[0] above the notice and
    // Line1[1] below it.
    Line1 = {makeLine(this), makeLine(this)};

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    cmdOK->setAccessibleDescription(QStringLiteral("Close the About box"));
    // With auto-default off on System Info, giving it the focus does not take the default role
    // away from OK, so Enter still closes the box.
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAccessibleName(QStringLiteral("System Info..."));
    cmdSysInfo->setAccessibleDescription(QStringLiteral("Show information about this computer"));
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
    layout->addWidget(Line1[0]);
    layout->addWidget(lblDisclaimer);
    layout->addWidget(Line1[1]);
    layout->addLayout(buttons);
    setMinimumWidth(520);
    setTabOrder(cmdOK, cmdSysInfo);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
}

void frmAbout::Form_Load()
{
    // Major 2 and minor 0 give "2.0", which is used in both the window title and the version
    // label.
    const QString version = QString::number(VersionMajor) + QLatin1Char('.') + QString::number(VersionMinor);
    setWindowTitle(QStringLiteral("About ") + applicationTitle() + version);
    lblVersion->setText(QStringLiteral("Version ") + version + QStringLiteral(" (for Visually Impaired)"));
    lblTitle->setText(applicationTitle());
    // A screen reader reads the window's name and description when it
    // opens; the labels themselves never take the focus.
    setAccessibleName(windowTitle());
    setAccessibleDescription(lblTitle->text() + QStringLiteral(". ") + lblVersion->text() + QStringLiteral(". ")
                             + lblDescription->text());
    // Each label's accessible name matches its shown text, so reading the labels one by one gives
    // the same words as the window description.
    for (QLabel *label : {lblTitle, lblVersion, lblDescription, lblDisclaimer})
        label->setAccessibleName(label->text());
}

void frmAbout::cmdOK_Click()
{
    close();  // WA_DeleteOnClose: the next About loads a new box
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // The existence test is passed in as a callback, so the lookup checks its candidate paths
    // through the platform.
    const std::optional<QString> tool =
        findSysInfoTool(m_platform.registry(), [this](const QString &path) { return m_platform.fileExists(path); });
    // A tool that is found but fails to start ends in the same message as a tool that is not
    // found.
    if (tool && m_platform.startProgram(*tool))
        return;
    m_platform.messageBox(this, sysInfoUnavailableMessage(), MsgStyle::OkOnly, applicationTitle());
}

}  // namespace tidewell
