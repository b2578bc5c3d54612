// Starts a program and prints the milliseconds until it has painted over the black screen where the
// home window opens, then its resident kilobytes at that moment.
#include <xcb/xcb.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

bool isPainted(xcb_connection_t* display) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    auto* image = xcb_get_image_reply(
        display, xcb_get_image(display, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 570, 315, 1, 1, ~0U),
        nullptr);
    const bool light = xcb_get_image_data(image)[0] > 0x80;
    std::free(image);
    return light;
}

long residentKilobytes(pid_t process) {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

} // namespace

int main(int /*argc*/, char* argv[]) {
    xcb_connection_t* display = xcb_connect(nullptr, nullptr);
    while (isPainted(display)) // by the program of the round before
        std::this_thread::sleep_for(10ms);

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [start] { return std::chrono::steady_clock::now() - start; };
    pid_t program = 0;
    if (posix_spawn(&program, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        return 1;
    while (!isPainted(display) && elapsed() < 10s)
        std::this_thread::sleep_for(200us);
    const auto delay = elapsed();
    std::cout << delay / 1.0ms << ' ' << residentKilobytes(program) << '\n';

    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    return delay < 10s ? 0 : 1;
}
