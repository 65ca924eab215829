/*
 * Prints for the Qt platform: choosePrinter sets up m_printer through Qt's print dialog, and
 * printLines paints the lines onto it, wrapping long ones and starting new pages as they fill.
 * Both create the default high-resolution printer when there is none, so printLines works without
 * an earlier dialog. usePdfPrinter puts a PDF file printer in its place and makes choosePrinter
 * accept without asking.
 */
#include "qtplatform/qtplatform.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

namespace tidewell {

namespace {

std::unique_ptr<QPrinter> defaultPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("Tidewell"));
    return printer;
}

}  // namespace

void QtPlatform::usePdfPrinter(const QString &path)
{
    m_printer = defaultPrinter();
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(path);
    m_printerPreset = true;
}

bool QtPlatform::choosePrinter(QWidget *owner, const PrintDialogSettings &settings)
{
    // With the PDF printer preset, no dialog opens and the call counts as confirmed.
    if (m_printerPreset)
        return true;
    if (!m_printer)
        m_printer = defaultPrinter();
    // The dialog works on m_printer itself, so the settings chosen there stay for later prints.
    QPrintDialog dialog(m_printer.get(), owner);
    dialog.setWindowTitle(settings.title);
    dialog.setAccessibleName(settings.title);
    // The whole text is printed once: no page range to offer.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (settings.help) {
        if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
            buttons->addButton(QDialogButtonBox::Help);
            const HelpTopic topic = *settings.help;
            QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
                             [this, owner, topic] { showHelp(owner, topic); });
        }
    }
    const int result = dialog.exec();
    giveKeyboardBack(owner);
    return result == QDialog::Accepted;
}

bool QtPlatform::printLines(const QStringList &lines)
{
    if (!m_printer)
        m_printer = defaultPrinter();
    QPrinter &printer = *m_printer;
    QPainter painter;
    // When begin() fails, no page was started and the failure is reported at once.
    if (!painter.begin(&printer))
        return false;

    // The printer's own default font; the text starts at the top margin.
    const QFont font(painter.font(), &printer);
    const qreal lineHeight = QFontMetricsF(font, &printer).lineSpacing();
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    qreal y = 0;
    for (const QString &line : lines) {
        // A long line goes on over as many printed lines as it needs.
        QTextLayout layout(line, font, &printer);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        // Each wrapped part is laid out at the page width; its position stays 0,0 because draw()
        // is given the real place below.
        for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
            part.setLineWidth(page.width());
            part.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        // An empty line still takes its line on paper.
        const int parts = qMax(1, layout.lineCount());
        for (int i = 0; i < parts; ++i) {
            // y > 0 keeps at least one line on each page, so a line taller than the page cannot
            // start new pages endlessly. With lineHeight 100 and a page 1000 high, the tenth line
            // starts at y 900 and ends at 1000, so it fits; the eleventh starts at 1000 and goes
            // to a new page.
            if (y + lineHeight > page.height() && y > 0) {
                if (!printer.newPage()) {
                    painter.end();
                    return false;
                }
                y = 0;
            }
            // An empty line has a lineCount of 0, so nothing is drawn but y still moves on.
            if (i < layout.lineCount())
                layout.lineAt(i).draw(&painter, QPointF(0, y));
            y += lineHeight;
        }
    }
    // end() finishes the job, and its result is what the call reports.
    return painter.end();
}

}  // namespace tidewell
