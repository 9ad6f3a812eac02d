#pragma once

#include <map>
#include <variant>

#include "kernel/tellan_objects.h"

using KernelObject = std::variant<Kernel::Tellan::CZELKTask, Kernel::Tellan::CZELKSemaphore,
                                  Kernel::Tellan::CZELKEventFlag, Kernel::Tellan::CZELKMailbox,
                                  Kernel::Tellan::CZELKIsr>;

/// Copies of objects by type and name. An object's name is its id; a routine, which has none, goes
/// by its function and its interrupt, as in "sio_rx (22)".
using KernelObjects = std::map<std::pair<KernelObjectType, std::string>, KernelObject>;

/// Applies a `WM_ZELK_ADD_OBJECT` or a `WM_ZELK_REMOVE_OBJECT`.
void UpdateKernelObjects(KernelObjects& objects, UINT message, WPARAM type, LPARAM object);
