// The seven windows, by role and by design name.
#pragma once

#include "platform/WindowId.h"

namespace outragix::windows {

constexpr WindowId home{"Bienvenue"};
constexpr WindowId automatic{"auto"};
constexpr WindowId creative{"creation"};
constexpr WindowId jargon{"Jargonaute"};
constexpr WindowId help{"aide"};
constexpr WindowId about{"Form2"};
constexpr WindowId contact{"Form3"};

} // namespace outragix::windows
