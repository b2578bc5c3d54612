// An edit field with a drop-down list. What is typed is never completed, cut or added to the list.
#pragma once

#include "platform/Control.h"

#include <QComboBox>

namespace outragix {

class ComboBox : public Control<QComboBox> {
public:
    ComboBox(QWidget* container, const QString& name, Place place, const QString& meaning,
             const QStringList& items);

    // Sets the edit text and leaves the list's selection alone.
    void setText(const QString& text);

    void onChange(std::function<void(const QString&)> action);

private:
    void showPopup() override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace outragix
