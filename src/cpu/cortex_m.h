#pragma once

#include "cpu/device_driver.h"
#include "kernel/tellan_objects.h"

namespace CPU {

class CZELKCpuCore {
public:
    virtual ~CZELKCpuCore() = default;

    virtual void AssignBase(const CZELKCpuCore& other) { coreName = other.coreName; }

    std::string coreName;
};

namespace Tellan {

/// The values of a Cortex-M core.
class CZELKCpuCortexM : public CZELKCpuCore {
public:
    struct Exception {
        int32_t no = 0;
        std::string type;
        /// The handler that the user has named, if any.
        std::string hdr;
        std::string defaultHandler;
    };

    static std::vector<Exception> DefaultExceptions();

    /// Everything but the core name.
    virtual void Reset();
    virtual void Assign(const CZELKCpuCortexM& other) { *this = other; }

    uint32_t preemptionBits = 8;
    std::vector<Exception> exceptions = DefaultExceptions();
    bool sysTickUse = true;
    uint32_t sysTickLevel = 255;
    Kernel::Tellan::CZELKIsr sysTickIsr;
    CZELKDeviceDriver sysTickDriver;
    bool sleepMode = false;
    int32_t interruptNumberLimit = 255;
};

/// Sets all four fields from the node's attributes.
void ReadException(const XmlNode& node, CZELKCpuCortexM::Exception& entry);
void WriteException(XmlNode& node, const CZELKCpuCortexM::Exception& entry);

}  // namespace Tellan
}  // namespace CPU
