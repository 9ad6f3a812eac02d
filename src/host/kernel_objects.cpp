/*
 * Keeps the map of kernel objects in step with the plug-in's add and remove messages. The
 * message's type number selects the class that the address is read as, so both must agree.
 */
#include "host/kernel_objects.h"

using namespace Kernel::Tellan;

namespace {

std::string NameOf(const auto& object) {
    return object.id;
}

std::string NameOf(const CZELKIsr& isr) {
    return isr.serviceRoutine + " (" + std::to_string(isr.interruptNumber) + ')';
}

template <class Object>
void Update(KernelObjects& objects, UINT message, LPARAM address) {
    // A removal reads the object too, for its name, so the address must be valid then as well.
    const Object& object = *reinterpret_cast<const Object*>(address);
    const KernelObjects::key_type key{Object::kType, NameOf(object)};
    // `emplace` would keep an existing entry, so erasing first lets a repeated add replace the
    // copy.
    objects.erase(key);
    if (message == WM_ZELK_ADD_OBJECT) objects.emplace(key, object);
}

}  // namespace

void UpdateKernelObjects(KernelObjects& objects, UINT message, WPARAM type, LPARAM object) {
    switch (static_cast<KernelObjectType>(type)) {
        case KernelObjectType::Task:
            return Update<CZELKTask>(objects, message, object);
        case KernelObjectType::Semaphore:
            return Update<CZELKSemaphore>(objects, message, object);
        case KernelObjectType::EventFlag:
            return Update<CZELKEventFlag>(objects, message, object);
        case KernelObjectType::Mailbox:
            return Update<CZELKMailbox>(objects, message, object);
        case KernelObjectType::Isr:
            return Update<CZELKIsr>(objects, message, object);
    }
}
