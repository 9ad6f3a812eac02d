#pragma once

#include "cpu/file_list.h"

namespace CPU {

/// What the generated sources need of one driver.
class CZELKDeviceDriver {
public:
    virtual ~CZELKDeviceDriver() = default;

    virtual void Reset() { *this = {}; }
    /// Afterwards the driver holds exactly what this "Driver" element declares.
    virtual void Load(const XmlNode& node);
    virtual void Assign(const CZELKDeviceDriver& other) { *this = other; }

    std::string initRoutine;
    FileList scriptFiles;
    FileList copyFiles;
    std::vector<std::string> operations;
};

}  // namespace CPU
