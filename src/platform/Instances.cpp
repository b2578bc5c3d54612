#include "platform/Instances.h"

#include "platform/Application.h"

namespace outragix {
namespace {

Instances* current = nullptr;

} // namespace

Instances::Instances(WindowMakers makers) : makers_(std::move(makers)) {
    current = this;
}

Instances::~Instances() {
    current = nullptr;
}

void Instances::forget(WindowId id) {
    // The window is still handling its close event, so it dies later; but it is unlisted now, lest
    // a click that is already queued should show it again.
    if (auto entry = windows_.extract(id))
        entry.mapped().release()->deleteLater();
    if (windows_.empty())
        End();
}

Window& Instance(WindowId id) {
    auto& window = current->windows_[id];
    if (!window) {
        window = current->makers_.at(id)();
        window->onClose([id] { current->forget(id); });
    }
    return *window;
}

void Show(WindowId id) {
    Instance(id).present();
}

void Hide(WindowId id) {
    Instance(id).hide();
}

} // namespace outragix
