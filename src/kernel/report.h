#pragma once

#include "frame/host_link.h"

namespace Kernel {

/// Tells the host that this configuration uses the object, or no longer does.
template <class Object>
void ReportToHost(Object& object, bool use) {
    object.externaluse = true;
    HostLink()->SendToHost(use ? WM_ZELK_ADD_OBJECT : WM_ZELK_REMOVE_OBJECT,
                           static_cast<WPARAM>(Object::kType), reinterpret_cast<LPARAM>(&object));
}

}  // namespace Kernel
