#include "frame/plugin_file.h"

#include <tinyxml.h>

#include <vector>

#include "frame/native_path.h"
#include "frame/paths.h"
#include "frame/xml_document.h"

bool CZELKpPluginFile::Load(const char* file, std::string& error) {
    return LoadWith({}, file, error);
}

bool CZELKpPluginFile::LoadWith(std::initializer_list<Entry> furtherEntries, const char* file,
                                std::string& error) {
    std::vector<Entry> entries = {
        {"DllFile", &dllFile},           {"PlexaFile", &plexaFile},   {"CompilerDir", &compilerDir},
        {"KernelPlugin", &kernelPlugin}, {"StyleSheet", &styleSheet},
    };
    entries.insert(entries.end(), furtherEntries);

    path = ExpandPathMacros(file);
    return ReadXmlDocument(path, error, [&](const TiXmlElement* root) {
        if (!root) return;
        GetXmlAttribute("class", className, *root);
        for (auto* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
            for (const Entry& entry : entries) {
                if (entry.tag != child->Value()) continue;
                *entry.path = ExpandPathMacros(PathFromEntry(GetXmlText(*child)));
            }
        }
    });
}

bool CZELKpPluginFileCpu::Load(const char* file, std::string& error) {
    return LoadWith({{"ChipFile", &chipFile}}, file, error);
}
