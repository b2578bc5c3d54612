// Runs the program's windows off screen and works them through input events.
#pragma once

#include "common/WindowIds.h"
#include "platform/Instances.h"

#include <QTest>

#include <optional>

namespace outragix {

// Each test function starts with no window, an empty clipboard and no printer.
class WindowTest : public QObject {
    Q_OBJECT

public:
    QStringList openedPages;

public Q_SLOTS:
    void init();
    void cleanup();
    void openPage(const QUrl& address) { openedPages << address.toString(); }

private:
    std::optional<Instances> instances_;
};

int runWindowTest(WindowTest&& test, int argc, char** argv);

#define WINDOW_TEST_MAIN(Test)                                                                     \
    int main(int argc, char** argv) {                                                              \
        return runWindowTest(Test(), argc, argv);                                                  \
    }

// Shows a window and waits until it takes the keyboard.
Window& open(WindowId id);

// The names of the windows, sorted and joined by blanks. Asking creates none.
QString existingWindows();
QString visibleWindows();

template <class Control = QWidget>
Control& find(const QWidget& window, const QString& name) {
    auto* control = dynamic_cast<Control*>(window.findChild<QWidget*>(name));
    if (!control)
        qFatal("no such control: %s", qPrintable(name));
    return *control;
}

// These go through the window, so that they reach whatever is really there or has the focus.
void click(const QWidget& control, std::optional<QPoint> point = {});
void click(const QWidget& window, const char* name);
void press(const QWidget& window, QKeyCombination key);
void type(const QWidget& window, const char* text);

// Replaces the whole text of a slot or a text box, by way of the clipboard.
void pasteInto(QWidget& control, const QString& text);
QString clipboard();

} // namespace outragix
