// Kernel objects reach the host by address: the order of their fields and of their virtual
// operations is part of the host interface.
#pragma once

#include <string>

#include "frame/xml_node_fwd.h"

namespace Kernel {

class CZELKKernelObjBase {
public:
    virtual ~CZELKKernelObjBase() = default;

    virtual void Reset();
    /// Writes `name`, `externaluse` and `objname` as attributes, and no field of a derived class.
    virtual void Save(XmlNode& node, const void* unused) const;
    /// Reads the form of settings descriptions or the short form; a key that is absent leaves its
    /// field alone. False, with nothing changed, for a short form that is not free.
    virtual bool Load(const XmlNode& node, bool shortForm);
    /// False when the network, a device or the system has claimed the node's object.
    virtual bool IsFree(const XmlNode& node) const;
    virtual void AssignBase(const CZELKKernelObjBase& other);

    /// These two are the host's; the plug-in only carries them.
    bool firstFlag = true;
    bool secondFlag = true;
    /// Set by whoever reports the object to the host.
    bool externaluse = false;
    /// The name within its category, such as "tx" or "rx".
    std::string name;
    std::string objname;
};

}  // namespace Kernel
