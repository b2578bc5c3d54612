/*
 * Passes an address to the system, which chooses the program to open it: through the shell on
 * Windows, through QDesktopServices elsewhere. Neither result is looked at.
 */
#include "startup/OpenWebPage.h"

#include <QWidget>

#ifdef Q_OS_WIN

#include <QLibrary>
#include <qt_windows.h>

void outragix::OpenWebPage(const QWidget& owner, const QString& address) {
    using Routine = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, int);
    // Looked up once, on the first call. If the routine is not found, this and later calls do
    // nothing.
    static const auto shellExecute =
        reinterpret_cast<Routine>(QLibrary::resolve("shell32.dll", "ShellExecuteA"));
    if (shellExecute)
        shellExecute(reinterpret_cast<HWND>(owner.winId()), nullptr,
                     address.toLocal8Bit().constData(), nullptr, "C:\\", SW_SHOWNORMAL);
}

#else

#include <QDesktopServices>
#include <QUrl>

void outragix::OpenWebPage(const QWidget& /*owner*/, const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

#endif
