#include "platform/Application.h"

#include "platform/Look.h"

#include <QWindow>

namespace outragix {
namespace {

// Qt would obey options such as -reverse, so it never sees the real command line.
char programName[] = "outragix";
char* fixedArguments[] = {programName, nullptr};
int fixedArgumentCount = 1;

} // namespace

Application::Application() : QApplication(fixedArgumentCount, fixedArguments) {
    // Hidden windows keep the program alive too; Instances knows when the last one is gone.
    setQuitOnLastWindowClosed(false);
    adoptClassicLook();
    if (french_.load(":/qtbase_fr.qm"))
        installTranslator(&french_);
}

// Qt delivers the clicks and keys that were queued for a window even once it has been hidden, so
// the second half of a double click would press a button that is no longer on the screen.
bool Application::notify(QObject* receiver, QEvent* event) {
    const auto* window = qobject_cast<QWindow*>(receiver);
    if (window && !window->isVisible() && event->isInputEvent())
        return true;
    return QApplication::notify(receiver, event);
}

void End() {
    // Not quit(), which a window can cancel, nor std::exit(): copied text is handed over to the
    // desktop's clipboard only when the application object is destroyed.
    QCoreApplication::exit(0);
}

} // namespace outragix
