#pragma once

#include <cstdint>

/// The step of an up-down control once an arrow has been held for some seconds.
struct UDACCEL {
    int32_t seconds;
    int32_t increment;
};
