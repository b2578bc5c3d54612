// A multi-line box of plain text. Lines end with CR LF, in its text and on the clipboard alike.
#pragma once

#include "platform/Control.h"

#include <QPlainTextEdit>

namespace outragix {

enum class ScrollBar { None, Vertical };

class TextBox : public Control<QPlainTextEdit> {
public:
    TextBox(QWidget* container, const QString& name, Place place, ScrollBar scrollBar);

    QString text() const;
    void setText(const QString& text);

private:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace outragix
