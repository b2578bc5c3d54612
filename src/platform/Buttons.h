// Push buttons, with or without a picture, and option buttons.
#pragma once

#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/Picture.h"

#include <QPushButton>
#include <QRadioButton>

namespace outragix {

struct ButtonLook {
    Font font = {};
    QString tooltip = {};
    Picture picture = {};
    Picture pressedPicture = {};
};

// In the caption of a button without picture, "&" marks the access key.
class Button : public Control<QPushButton> {
public:
    Button(QWidget* container, const QString& name, Place place, const QString& caption,
           const ButtonLook& look, Action onClick);

    // Where the caption stands under a picture, on as many lines as it needs.
    QRect captionArea() const;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QRect face() const;

    QPixmap picture_;
    QPixmap pressedPicture_;
};

// The option buttons of one container exclude one another. They show no text of their own.
class OptionButton : public Control<QRadioButton> {
public:
    OptionButton(QWidget* container, const QString& name, Place place, const QString& meaning);

private:
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& point) const override;
};

} // namespace outragix
