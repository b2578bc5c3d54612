// The clipboard manager that a full desktop has and Openbox lacks: it runs the given command when a
// program that is ending asks for its copied text to be saved.
#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

int main(int /*argc*/, char* argv[]) {
    xcb_connection_t* display = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    constexpr std::string_view role = "CLIPBOARD_MANAGER";
    auto* selection = xcb_intern_atom_reply(
        display, xcb_intern_atom(display, 0, role.size(), role.data()), nullptr);
    xcb_set_selection_owner(display, root, selection->atom, XCB_CURRENT_TIME);
    xcb_flush(display);
    std::free(selection);

    while (xcb_generic_event_t* event = xcb_wait_for_event(display)) {
        const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
        if (event->response_type == XCB_SELECTION_REQUEST && std::system(argv[1]) == 0) {
            union {
                xcb_selection_notify_event_t saved;
                char bytes[32]; // the size of every event on the wire
            } answer{.saved = {XCB_SELECTION_NOTIFY, 0, 0, request->time, request->requestor,
                               request->selection, request->target, request->property}};
            xcb_send_event(display, 0, request->requestor, 0, answer.bytes);
            xcb_flush(display);
        }
        std::free(event);
    }
}
