// The outline of a project file: the host's root element, and in it the plug-in's.
#pragma once

#include <string>

#include "frame/xml_node_fwd.h"

constexpr char kProjectRoot[] = "OrvikProject";
constexpr char kProjectCpu[] = "CPU";
constexpr char kProjectCore[] = "Core";

constexpr char kProjectExtension[] = "zvn";
constexpr char kExportExtension[] = "xml";

struct ProjectChip {
    std::string vendor;
    std::string name;
    std::string target;
};

/// The first top-level element, when that is a project's root; else null.
XmlNode* FindProjectRoot(XmlNode& tree);

/// The chip that a project names; a text that the file lacks is empty.
ProjectChip ReadProjectChip(const XmlNode& tree);
void WriteProjectChip(XmlNode& cpu, const ProjectChip& chip);
