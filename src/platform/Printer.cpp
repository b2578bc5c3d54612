#include "platform/Printer.h"

#include "platform/Wrapping.h"

#include <QApplication>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

namespace outragix {
namespace {

// Not exec(), whose nested event loop would run other handlers in the middle of this click.
void report(const QString& failure) {
    auto* message = new QMessageBox(QMessageBox::Warning, "Impression impossible", failure,
                                    QMessageBox::Ok, QApplication::activeWindow());
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->show();
}

// Under CUPS, QPrinter starts on A4 whatever the paper is. A4 stays if the printer reports none.
void takePaper(QPrinter& printer, const QPrinterInfo& info) {
    QPageSize paper = info.defaultPageSize();
    // Qt would ask for a custom sheet without its measures; one point narrower, it spells them out.
    if (paper.key() == "Custom")
        paper = QPageSize(paper.sizePoints() - QSize(1, 0), {}, QPageSize::ExactMatch);
    printer.setPageSize(paper);
}

void setMargins(QPrinter& printer, const PrintSettings& settings) {
    QPageLayout page = printer.pageLayout();
    page.setUnits(QPageLayout::Point);
    const QMarginsF ours(settings.leftMargin / twipsPerPoint, settings.topMargin / twipsPerPoint, 0,
                         0);
    printer.setPageMargins(page.minimumMargins() + ours, QPageLayout::Point);
}

void wrap(QTextLayout& paragraph, qreal width) {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wrapModeFor(paragraph.text()));
    option.setTextDirection(Qt::LeftToRight); // every line starts at the left margin
    paragraph.setTextOption(option);
    paragraph.setCacheEnabled(true);
    paragraph.beginLayout();
    for (QTextLine line = paragraph.createLine(); line.isValid(); line = paragraph.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
    }
    paragraph.endLayout();
}

bool printPages(QPrinter& printer, const QString& text, const QFont& font) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    qreal y = 0;
    for (const QString& paragraphText : text.split("\r\n")) {
        QTextLayout paragraph(paragraphText, font, &printer);
        wrap(paragraph, printer.width());
        for (int index = 0; index < paragraph.lineCount(); ++index) {
            const QTextLine line = paragraph.lineAt(index);
            // Empty lines open no page, so that a final line end costs no blank sheet.
            if (y + line.height() > printer.height() && line.textLength() > 0) {
                if (!printer.newPage())
                    return false;
                y = 0;
            }
            line.draw(&painter, {0, y});
            y += line.height();
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

void print(const QString& text, const PrintSettings& settings) {
    // Left to choose, QPrinter takes any printer when none is the default, or writes a PDF.
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        report("Aucune imprimante par défaut n'est définie.");
        return;
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(QApplication::applicationName());
    printer.setResolution(settings.dotsPerInch);
    if (printer.paintEngine()->type() == QPaintEngine::Pdf) // Windows hands over its paper itself
        takePaper(printer, defaultPrinter);
    setMargins(printer, settings);
    if (!printPages(printer, text, printerFont(settings.font)))
        report("Le texte n'a pas pu être envoyé à l'imprimante.");
}

} // namespace outragix
