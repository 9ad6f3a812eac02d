#include "frame/paths.h"

#include <boost/tokenizer.hpp>

#include "frame/host_link.h"

namespace {

/// The place of the dot before an extension; npos when there is none.
size_t FindExtensionDot(const std::string& text) {
    const size_t dot = text.rfind('.');
    return dot == 0 || dot + 1 == text.size() ? std::string::npos : dot;
}

std::string MacroDirectory(const std::string& macro, const std::string& root,
                           const std::string& config) {
    if (macro == "$(ORVIK_ROOT)") return root;
    if (config.empty()) return {};
    if (macro == "$(ORVIK_CFG)") return config;
    if (macro == "$(ORVIK_CFG_TLN)") return config + "\\Tellan";
    if (macro == "$(ORVIK_CFG_VRL)") return config + "\\Vorrel";
    return {};
}

}  // namespace

void SplitPath(const std::string& path, std::vector<std::string>& components) {
    using Separator = boost::char_separator<char>;
    for (const std::string& component : boost::tokenizer<Separator>(path, Separator("\\"))) {
        components.push_back(component);
    }
}

std::string JoinPath(std::vector<std::string>::const_iterator first,
                     std::vector<std::string>::const_iterator last) {
    std::string path;
    for (auto component = first; component != last; ++component) {
        if (component != first) path += '\\';
        path += *component;
    }
    return path;
}

std::string GetParentDirectory(const std::string& path) {
    std::vector<std::string> components;
    SplitPath(path, components);
    if (!components.empty()) components.pop_back();
    const std::string root = path.starts_with('\\') ? "\\" : "";
    return root + JoinPath(components.begin(), components.end());
}

std::string GetFileName(const std::string& path) {
    const size_t separator = path.rfind('\\');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string GetFileExtension(const std::string& path) {
    const std::string name = GetFileName(path);
    const size_t dot = FindExtensionDot(name);
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string RemoveFileExtension(const std::string& path) {
    return path.substr(0, FindExtensionDot(path));
}

std::string ExpandPathMacros(const std::string& path, const std::string& rootDirectory,
                             const std::string& configDirectory) {
    std::vector<std::string> components;
    SplitPath(path, components);
    if (components.empty()) return {};
    const std::string prefix = MacroDirectory(components.front(), rootDirectory, configDirectory);
    if (!prefix.empty()) components.front() = prefix;
    return JoinPath(components.begin(), components.end());
}

std::string ExpandPathMacros(const std::string& path) {
    const CZELKpApp* link = HostLink();
    return link ? ExpandPathMacros(path, link->rootDirectory, link->configDirectory)
                : ExpandPathMacros(path, "", "");
}
