#pragma once

#include <string>

#include "frame/chip_catalogue.h"

/// What the host knows of an installation. Paths in the host are native.
struct Installation {
    /// Reads the plug-in description file and the chip catalogue below the root.
    bool Load(const std::string& rootFolder, std::string& error);

    /// Null, with a text that says which chips there are, when the catalogue does not list it.
    const CatalogueChip* FindChip(const std::string& name, std::string& error) const;
    /// False, with a text that says which targets there are, unless it is listed or `kNoTarget`.
    static bool HasTarget(const CatalogueChip& chip, const std::string& name, std::string& error);

    std::string root;
    std::string configDirectory;
    std::string descriptionFile;
    std::string moduleFile;
    std::string styleSheetName;
    ChipCatalogue catalogue;
};

/// The installation that holds the running program.
std::string OwnInstallationRoot();
