/*
 * Draws the containers and gives their controls a place to live. A picture box keeps its controls
 * in an inner widget, a frame holds them directly, and a tab control makes one plain widget for
 * each page.
 */
#include "platform/Containers.h"

#include "platform/Look.h"

#include <QPainter>
#include <qdrawutil.h>

namespace outragix {

PictureBox::PictureBox(QWidget* container, const QString& name, Place place,
                       const PictureBoxLook& look)
    : Control(container, name, place), picture_(look.picture.pixmap()), inside_(new QWidget(this)) {
    setColours(*this, look.ground);
    if (look.bordered)
        setFrameStyle(WinPanel | Sunken);
    // Comes after setFrameStyle, since contentsRect leaves out the border only once the style is
    // set.
    inside_->setGeometry(contentsRect());
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), picture_);
    drawFrame(&painter);
}

Frame::Frame(QWidget* container, const QString& name, Place place, QString caption,
             const Font& font)
    : Control(container, name, place), caption_(std::move(caption)),
      captionFont_(screenFont(font)) {
    // Reads the member, because the parameter has already been moved from.
    setAccessibleName(caption_);
    setColours(*this, colours::buttonFace);
}

// Not a QGroupBox, which raises its top edge when it has no caption and interprets "&".
void Frame::paintEvent(QPaintEvent* /*event*/) {
    constexpr int captionLeft = 8;
    QPainter painter(this);
    painter.setFont(captionFont_);
    const QFontMetrics metrics = painter.fontMetrics();
    // Lowers the top edge by half the text height: with a height of 14 it runs at 7, through the
    // middle of the caption.
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true);
    if (caption_.isEmpty())
        return;
    // The 4 extra pixels leave 2 on either side of the centred caption, and the fill wipes out the
    // edge behind it before the text is drawn.
    const QRect area(QPoint(captionLeft, 0), metrics.size(0, caption_) + QSize(4, 0));
    painter.fillRect(area, palette().window());
    painter.drawText(area, Qt::AlignCenter, caption_);
}

QWidget* TabControl::addPage(const QString& caption) {
    auto* page = new QWidget(this);
    addTab(page, caption);
    return page;
}

} // namespace outragix
