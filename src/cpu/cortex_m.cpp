#include "cpu/cortex_m.h"

#include "frame/xml_node.h"

namespace CPU::Tellan {

std::vector<CZELKCpuCortexM::Exception> CZELKCpuCortexM::DefaultExceptions() {
    return {
        {2, "NMI", "", "except_nmi"},
        {3, "Hard fault", "", "except_hard_fault"},
        {4, "Memory management fault", "", "except_memory_management"},
        {5, "Bus fault", "", "except_bus_fault"},
        {6, "Usage fault", "", "except_usage_fault"},
        {12, "Debug monitor", "", "except_debug_monitor"},
    };
}

void CZELKCpuCortexM::Reset() {
    CZELKCpuCortexM defaults;
    defaults.AssignBase(*this);
    Assign(defaults);
}

void ReadException(const XmlNode& node, CZELKCpuCortexM::Exception& entry) {
    entry.no = AttributeValue(node, "no", 0);
    entry.type = AttributeText(node, "type");
    entry.hdr = AttributeText(node, "hdr");
    entry.defaultHandler = AttributeText(node, "default");
}

void WriteException(XmlNode& node, const CZELKCpuCortexM::Exception& entry) {
    SetAttribute(node, "no", ToXmlText(entry.no));
    SetAttribute(node, "type", entry.type);
    SetAttribute(node, "hdr", entry.hdr);
    SetAttribute(node, "default", entry.defaultHandler);
}

}  // namespace CPU::Tellan
