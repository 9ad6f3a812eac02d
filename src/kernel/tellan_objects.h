// The kernel objects of the Tellan edition. Their layout is interface; see kernel_object.h.
#pragma once

#include <cstdint>

#include "frame/plugin_api.h"
#include "kernel/kernel_object.h"

namespace Kernel::Tellan {

class CZELKTask : public CZELKKernelObjBase {
public:
    static constexpr KernelObjectType kType = KernelObjectType::Task;

    void Reset() override { *this = {}; }
    bool Load(const XmlNode& node, bool shortForm) override;
    virtual void Assign(const CZELKTask& other) { *this = other; }

    std::string id = "ID_TASK";
    std::string taskRoutine = "Task";
    int32_t priority = 1;
    std::string extendedInfo;
    /// The attribute's bit 0, and its bits 1 and 2 in their places.
    int32_t attributeBit0 = 0;
    int32_t attributeBits1To2 = 2;
    int32_t userAttribute = 0;
    int32_t stackSize = 256;
    std::string sharedStackId;
    bool sharedStackUse = false;
    bool privilegeUse = false;
    std::string privilegeSection = "PRIVSEC_TASK";

private:
    void ReadAttribute(const XmlNode& key);
    void ReadDescriptionKey(const std::string& tag, const XmlNode& key);
    void ReadShortKey(const std::string& tag, const XmlNode& key);
};

class CZELKSemaphore : public CZELKKernelObjBase {
public:
    static constexpr KernelObjectType kType = KernelObjectType::Semaphore;

    void Reset() override { *this = {}; }
    bool Load(const XmlNode& node, bool shortForm) override;
    virtual void Assign(const CZELKSemaphore& other) { *this = other; }

    std::string id = "ID_SEM";
    int32_t initialCount = 0;
    int32_t maximumCount = 255;
    int32_t attribute = 0;
};

class CZELKEventFlag : public CZELKKernelObjBase {
public:
    static constexpr KernelObjectType kType = KernelObjectType::EventFlag;

    void Reset() override { *this = {}; }
    bool Load(const XmlNode& node, bool shortForm) override;
    virtual void Assign(const CZELKEventFlag& other) { *this = other; }

    std::string id = "ID_FLG";
    int32_t attribute = 0;
    uint32_t initialPattern = 0;
};

class CZELKMailbox : public CZELKKernelObjBase {
public:
    static constexpr KernelObjectType kType = KernelObjectType::Mailbox;

    void Reset() override { *this = {}; }
    bool Load(const XmlNode& node, bool shortForm) override;
    virtual void Assign(const CZELKMailbox& other) { *this = other; }

    std::string id = "ID_MBX";
    int32_t attribute = 0;
    /// These two are the host's; the plug-in only carries them.
    int32_t firstExtra = 0;
    int32_t secondExtra = 0;
};

class CZELKIsr : public CZELKKernelObjBase {
public:
    static constexpr KernelObjectType kType = KernelObjectType::Isr;

    void Reset() override { *this = {}; }
    /// Of the short forms that are not free, it takes the SysTick's.
    bool Load(const XmlNode& node, bool shortForm) override;
    virtual void Assign(const CZELKIsr& other) { *this = other; }

    std::string serviceRoutine = "isr_func";
    int32_t attribute = 0;
    int32_t userAttribute = 0;
    std::string extendedInfo;
    int32_t interruptNumber = 16;

private:
    bool LoadClaimedSysTick(const XmlNode& node);
};

}  // namespace Kernel::Tellan
