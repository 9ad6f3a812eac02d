#pragma once

#include <string>
#include <vector>

#include "frame/xml_node_fwd.h"

/// Files of source generation, in order, as the description writes them.
using FileList = std::vector<std::string>;

namespace PLEXA {

/// Appends the text of each "file" child.
void ReadFileList(const XmlNode& node, FileList& files);

/// Appends the files of each "ScriptFiles" and "CopyFiles" child to its list.
void ReadFileLists(const XmlNode& node, FileList& scriptFiles, FileList& copyFiles);

}  // namespace PLEXA
