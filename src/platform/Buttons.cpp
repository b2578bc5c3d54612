#include "platform/Buttons.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace outragix {
namespace {

constexpr int captionFlags = int{Qt::AlignHCenter | Qt::AlignBottom} | Qt::TextWordWrap;

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

Button::Button(QWidget* container, const QString& name, Place place, const QString& caption,
               const ButtonLook& look, Action onClick)
    : Control(container, name, place), picture_(look.picture.pixmap()),
      pressedPicture_(look.pressedPicture.file ? look.pressedPicture.pixmap() : picture_) {
    setText(caption);
    setFont(screenFont(look.font));
    setToolTip(look.tooltip);
    connect(this, &QPushButton::clicked, this, std::move(onClick));
}

QRect Button::face() const {
    return rect().adjusted(3, 2, -3, -3);
}

QRect Button::captionArea() const {
    return fontMetrics().boundingRect(face(), captionFlags, text());
}

// Outside a dialog, Qt presses the focused button with Space alone. Enter too clicks only when it
// is released, or else a held key would repeat into the text box that the click has just focused.
void Button::keyPressEvent(QKeyEvent* event) {
    if (!isEnter(*event))
        QPushButton::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        setDown(true);
}

void Button::keyReleaseEvent(QKeyEvent* event) {
    if (!isEnter(*event))
        QPushButton::keyReleaseEvent(event);
    else if (!event->isAutoRepeat() && isDown())
        click();
}

// QToolButton can put a caption under a picture, but shortens it instead of wrapping it.
void Button::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton bare;
    initStyleOption(&bare);
    bare.text.clear();
    painter.drawControl(QStyle::CE_PushButton, bare);

    if (isDown())
        painter.translate(1, 1);
    QRect aboveCaption = face();
    aboveCaption.setBottom(captionArea().top() - 1);
    painter.drawItemPixmap(aboveCaption, Qt::AlignCenter, isDown() ? pressedPicture_ : picture_);
    painter.drawText(face(), captionFlags, text());
}

OptionButton::OptionButton(QWidget* container, const QString& name, Place place,
                           const QString& meaning)
    : Control(container, name, place) {
    setAccessibleName(meaning);
}

// Qt's arrow keys carry the selection along only when they start from the selected button.
void OptionButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        setChecked(true);
    QRadioButton::keyPressEvent(event);
}

// Without a text, Qt would answer on the small circle alone.
bool OptionButton::hitButton(const QPoint& point) const {
    return rect().contains(point);
}

} // namespace outragix
