// Paths in the inner form (native_path.h). Nothing here touches the file system.
#pragma once

#include <string>
#include <vector>

/// Appends the components; leading, trailing and doubled backslashes give none.
void SplitPath(const std::string& path, std::vector<std::string>& components);
std::string JoinPath(std::vector<std::string>::const_iterator first,
                     std::vector<std::string>::const_iterator last);

std::string GetParentDirectory(const std::string& path);
std::string GetFileName(const std::string& path);
/// Without its dot. A name that only begins with a dot has none.
std::string GetFileExtension(const std::string& path);
/// Cuts at the last dot of the whole text, unless that is its first or last character.
std::string RemoveFileExtension(const std::string& path);

/// Replaces a macro that is the first component by its directory, unless that is empty.
std::string ExpandPathMacros(const std::string& path, const std::string& rootDirectory,
                             const std::string& configDirectory);
/// With the directories of the plug-in's host.
std::string ExpandPathMacros(const std::string& path);
