#include "platform/ComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include <limits>

namespace outragix {

ComboBox::ComboBox(QWidget* container, const QString& name, Place place, const QString& meaning,
                   const QStringList& items)
    : Control(container, name, place) {
    setAccessibleName(meaning);
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    addItems(items);
    setCurrentIndex(-1);
}

void ComboBox::setText(const QString& text) {
    setEditText(text);
    lineEdit()->setCursorPosition(0); // a narrow box shows the start of its text, not the end
}

void ComboBox::onChange(std::function<void(const QString&)> action) {
    connect(this, &QComboBox::editTextChanged, this, std::move(action));
}

void ComboBox::showPopup() {
    // A list as narrow as its box would shorten the longer items.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) +
                            view()->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
    // The list starts on the item that the box shows, or on none. Qt would start on the first or
    // the last picked, which a mere Enter would put over the text.
    view()->setCurrentIndex(model()->index(findText(currentText()), 0));
}

// A wheel turned while the pointer merely passes over the box would replace what was typed there.
void ComboBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

} // namespace outragix
