// The single instance of each window: created on first use, forgotten when the user closes it.
#pragma once

#include "platform/Window.h"

#include <functional>
#include <map>
#include <memory>

namespace outragix {

using WindowMakers = std::map<WindowId, std::function<std::unique_ptr<Window>()>>;

// Owns the windows. The functions below reach them for as long as it lives.
class Instances {
public:
    explicit Instances(WindowMakers makers);
    ~Instances();
    Q_DISABLE_COPY_MOVE(Instances)

private:
    friend Window& Instance(WindowId id);
    void forget(WindowId id);

    WindowMakers makers_;
    std::map<WindowId, std::unique_ptr<Window>> windows_;
};

Window& Instance(WindowId id);
void Show(WindowId id);
void Hide(WindowId id);

} // namespace outragix
