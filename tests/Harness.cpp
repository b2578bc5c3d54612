/*
 * Makes the program's windows, sends them synthetic input and tells which of them exist or show.
 * runWindowTest prepares the environment and the application, then QTest calls init and cleanup
 * around each test function, so each one gets a new set of windows. A window has to go through
 * open before it is clicked or typed into, because the input goes to its native handle or its
 * focused control.
 */
#include "Harness.h"

#include "Wiring.h"
#include "platform/Application.h"

#include <QClipboard>
#include <QDesktopServices>

namespace outragix {
namespace {

QString windowNames(bool hiddenToo) {
    // A widget waiting for its deferred deletion is still among the top-level widgets, so the
    // deletions are carried out first; otherwise a closed window could still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<Window*>(widget) && (hiddenToo || widget->isVisible()))
            names << widget->objectName();
    names.sort();
    return names.join(u' ');
}

} // namespace

void WindowTest::init() {
    instances_.emplace(windowMakers());
    QApplication::clipboard()->clear();
    // Pages opened through QDesktopServices land in openedPages instead of a browser. The handler
    // is called by name, so openPage has to stay a slot.
    QDesktopServices::setUrlHandler("http", this, "openPage");
}

void WindowTest::cleanup() {
    QDesktopServices::unsetUrlHandler("http");
    openedPages.clear();
    instances_.reset();
}

int runWindowTest(WindowTest&& test, int argc, char** argv) {
    // Both variables have to be set before the Application exists, since Qt chooses its platform
    // plugin while that object is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CUPS_SERVER", "/dev/null"); // never the developer's own printer
    const Application application;
    return QTest::qExec(&test, argc, argv);
}

Window& open(WindowId id) {
    Show(id);
    Window& window = Instance(id);
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window never became active");
    return window;
}

QString existingWindows() {
    return windowNames(true);
}

QString visibleWindows() {
    return windowNames(false);
}

void click(const QWidget& control, std::optional<QPoint> point) {
    const QWidget* window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control.mapTo(window, point.value_or(control.rect().center())));
}

void click(const QWidget& window, const char* name) {
    click(find(window, name));
}

void press(const QWidget& window, QKeyCombination key) {
    QTest::keyClick(window.window()->windowHandle(), key.key(), key.keyboardModifiers());
}

void type(const QWidget& window, const char* text) {
    QTest::keyClicks(window.window()->focusWidget(), text);
}

void pasteInto(QWidget& control, const QString& text) {
    QApplication::clipboard()->setText(text);
    control.setFocus();
    // Pasting an empty text inserts nothing, so it is the Delete that empties the control in that
    // case.
    press(control, Qt::CTRL | Qt::Key_A);
    press(control, Qt::Key_Delete);
    press(control, Qt::CTRL | Qt::Key_V);
}

QString clipboard() {
    return QApplication::clipboard()->text();
}

} // namespace outragix
