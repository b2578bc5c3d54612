// The one place that knows all seven window classes.
#pragma once

#include "platform/Instances.h"

namespace outragix {

WindowMakers windowMakers();

} // namespace outragix
