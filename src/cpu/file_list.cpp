#include "cpu/file_list.h"

#include "frame/xml_node.h"

namespace PLEXA {

void ReadFileList(const XmlNode& node, FileList& files) {
    for (const auto& [tag, child] : node) {
        if (tag == "file") files.push_back(child.data());
    }
}

void ReadFileLists(const XmlNode& node, FileList& scriptFiles, FileList& copyFiles) {
    for (const auto& [tag, child] : node) {
        if (tag == "ScriptFiles") ReadFileList(child, scriptFiles);
        if (tag == "CopyFiles") ReadFileList(child, copyFiles);
    }
}

}  // namespace PLEXA
