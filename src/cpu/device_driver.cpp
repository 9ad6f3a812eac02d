#include "cpu/device_driver.h"

#include "frame/xml_node.h"

namespace CPU {

void CZELKDeviceDriver::Load(const XmlNode& node) {
    Reset();
    for (const auto& [tag, child] : node) {
        if (tag == "init") initRoutine = child.data();
        if (tag == "operation") operations.push_back(child.data());
    }
    PLEXA::ReadFileLists(node, scriptFiles, copyFiles);
}

}  // namespace CPU
