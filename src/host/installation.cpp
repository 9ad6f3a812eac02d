/*
 * Derives the paths of an installation from its root folder, reads the plug-in description and
 * then the chip catalogue it names, and answers questions about chips and targets. `Load` has to
 * succeed before a lookup finds anything, and a failed lookup puts the permitted names into its
 * error text.
 */
#include "host/installation.h"

#include <filesystem>

#include "frame/native_path.h"
#include "frame/paths.h"
#include "frame/plugin_api.h"
#include "frame/plugin_file.h"
#include "platform/files.h"

namespace {

template <class Entry>
std::string NamesOf(const std::vector<Entry>& entries) {
    std::string names;
    for (const Entry& entry : entries) names += (names.empty() ? "" : ", ") + entry.name;
    return names.empty() ? "none" : names;
}

}  // namespace

// The paths are set before anything is read, so a failed call leaves them changed.
bool Installation::Load(const std::string& rootFolder, std::string& error) {
    root = AbsolutePath(rootFolder);
    configDirectory = root + "/config";
    descriptionFile = configDirectory + "/plugins/OrvikTlnCpuTX03.xml";

    CZELKpPluginFileCpu description;
    if (!description.Load(PathFromNative(descriptionFile.c_str()).c_str(), error)) return false;

    // The reader takes the macros' directories from a started plug-in, and the host is none.
    const auto expand = [this](const std::string& path) {
        return ExpandPathMacros(path, PathFromNative(root.c_str()),
                                PathFromNative(configDirectory.c_str()));
    };
    moduleFile = NativePath(expand(description.dllFile));
    // Only the file name is kept, without its folder.
    styleSheetName = NativePath(GetFileName(description.styleSheet));
    return LoadChipCatalogue(error, expand(description.chipFile).c_str(), catalogue);
}

// The pointer leads into `catalogue`, so it must not be used after that is loaded again or
// destroyed.
const CatalogueChip* Installation::FindChip(const std::string& name, std::string& error) const {
    const auto chip = catalogue.FindChip(name);
    if (chip != catalogue.chips.end()) return &*chip;
    error = "the chip \"" + name + "\" is not listed; the chips are: " + NamesOf(catalogue.chips);
    return nullptr;
}

bool Installation::HasTarget(const CatalogueChip& chip, const std::string& name,
                             std::string& error) {
    if (name == kNoTarget || chip.FindTarget(name) != chip.targets.end()) return true;
    error = "the target \"" + name + "\" is not listed; the targets of " + chip.name +
            " are: " + NamesOf(chip.targets);
    return false;
}

// Goes up two levels from the executable: "/opt/x/bin/host" gives "/opt/x". If the link cannot be
// read, the result is empty.
std::string OwnInstallationRoot() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}
