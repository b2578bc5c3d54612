#include "platform/TextBox.h"

#include "platform/Wrapping.h"

#include <QMimeData>

namespace outragix {
namespace {

// Qt holds Enter as a paragraph separator and Shift+Enter as a line separator.
QString withCrLf(QString text) {
    return text.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
}

} // namespace

TextBox::TextBox(QWidget* container, const QString& name, Place place, ScrollBar scrollBar)
    : Control(container, name, place) {
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollBar == ScrollBar::Vertical ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
    // A margin on the left alone: with one above and below, the shortest box would have to scroll
    // to show the four lines of a letter.
    document()->setDocumentMargin(0);
    setViewportMargins(2, 0, 0, 0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QString TextBox::text() const {
    // toPlainText() would turn no-break spaces, which French puts before "!", into plain ones.
    return withCrLf(document()->toRawText());
}

void TextBox::setText(const QString& text) {
    clear(); // or the old text, perhaps endless, would be laid out again in the new mode
    setWordWrapMode(wrapModeFor(text));
    setPlainText(text);
}

// Qt's own copy loses no-break spaces and CRs, and offers HTML beside the text.
QMimeData* TextBox::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(withCrLf(textCursor().selectedText()));
    return data;
}

// Qt's own paste interprets Markdown, and crashes on an empty clipboard.
void TextBox::insertFromMimeData(const QMimeData* source) {
    const QString pasted = source ? source->text() : QString();
    if (pasted.isEmpty())
        return;
    // This lasts until the text is replaced, since an undo can bring a deleted word back.
    if (wrapModeFor(pasted) == QTextOption::WrapAnywhere)
        setWordWrapMode(QTextOption::WrapAnywhere);
    insertPlainText(pasted);
    ensureCursorVisible();
}

} // namespace outragix
