#include "cortexm/project_file.h"

#include "frame/xml_node.h"

XmlNode* FindProjectRoot(XmlNode& tree) {
    return !tree.empty() && tree.front().first == kProjectRoot ? &tree.front().second : nullptr;
}

ProjectChip ReadProjectChip(const XmlNode& tree) {
    return {ReadTreeString("OrvikProject.CPU.chip.<xmlattr>.vendor", tree),
            ReadTreeString("OrvikProject.CPU.chip.<xmlattr>.name", tree),
            ReadTreeString("OrvikProject.CPU.chip.<xmlattr>.target", tree)};
}

void WriteProjectChip(XmlNode& cpu, const ProjectChip& chip) {
    XmlNode& element = AppendChild(cpu, "chip");
    SetAttribute(element, "vendor", chip.vendor);
    SetAttribute(element, "name", chip.name);
    SetAttribute(element, "target", chip.target);
}
