// The chips that an installation supports. Texts are as the file has them.
#pragma once

#include <string>
#include <vector>

struct ChipCatalogue;

struct CatalogueTarget {
    std::string name;
    /// The template project, relative to the folder of the plug-in's module.
    std::string initProject;
};

struct CatalogueChip {
    /// The first target of exactly that name, or the end.
    std::vector<CatalogueTarget>::const_iterator FindTarget(const std::string& targetName) const;

    const ChipCatalogue* owner = nullptr;
    std::string name;
    /// The settings description, relative to the folder of the catalogue.
    std::string plexaFile;
    std::string description;
    std::vector<CatalogueTarget> targets;
};

struct ChipCatalogue {
    /// The first chip of exactly that name, or the end.
    std::vector<CatalogueChip>::const_iterator FindChip(const std::string& name) const;

    std::vector<CatalogueChip> chips;
    std::string vendor;
    std::string family;
    std::string core;
};

/// Shows nothing. A file that does not load leaves the catalogue untouched.
bool LoadChipCatalogue(std::string& error, const char* path, ChipCatalogue& catalogue);
