/*
 * Starts the toolkit, shows the home window and runs events until End stops the loop.
 */
#include "Wiring.h"
#include "common/WindowIds.h"
#include "platform/Application.h"

int main(int /*argc*/, char* /*argv*/[]) {
    using namespace outragix;
    const Application application;
    // Declared after the application, so the windows are destroyed before it, as Qt requires.
    const Instances instances(windowMakers());
    Show(windows::home);
    return Application::exec();
}
