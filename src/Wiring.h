// The one place that knows all seven windows.
#pragma once

#include "platform/Instances.h"

namespace outragix {

WindowMakers windowMakers();

} // namespace outragix
