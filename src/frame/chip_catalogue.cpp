#include "frame/chip_catalogue.h"

#include <tinyxml.h>

#include <algorithm>

#include "frame/xml_document.h"

namespace {

/// The first child with the tag, and every element after it whatever its tag.
std::vector<const TiXmlElement*> ElementsFrom(const char* tag, const TiXmlElement* parent) {
    std::vector<const TiXmlElement*> elements;
    const TiXmlElement* element = parent ? parent->FirstChildElement(tag) : nullptr;
    for (; element; element = element->NextSiblingElement()) elements.push_back(element);
    return elements;
}

CatalogueChip ReadCatalogueChip(const TiXmlElement& element, const ChipCatalogue& owner) {
    CatalogueChip chip;
    chip.owner = &owner;
    GetXmlAttribute("name", chip.name, element);
    GetXmlAttribute("plexa_file", chip.plexaFile, element);
    if (const TiXmlElement* description = element.FirstChildElement("description")) {
        chip.description = GetXmlText(*description);
    }
    for (const TiXmlElement* entry : ElementsFrom("target", element.FirstChildElement("targets"))) {
        CatalogueTarget& target = chip.targets.emplace_back();
        GetXmlAttribute("name", target.name, *entry);
        GetXmlAttribute("init-project", target.initProject, *entry);
    }
    return chip;
}

}  // namespace

std::vector<CatalogueTarget>::const_iterator CatalogueChip::FindTarget(
    const std::string& targetName) const {
    return std::ranges::find(targets, targetName, &CatalogueTarget::name);
}

std::vector<CatalogueChip>::const_iterator ChipCatalogue::FindChip(const std::string& name) const {
    return std::ranges::find(chips, name, &CatalogueChip::name);
}

bool LoadChipCatalogue(std::string& error, const char* path, ChipCatalogue& catalogue) {
    return ReadXmlDocument(path, error, [&](const TiXmlElement* root) {
        catalogue.chips.clear();
        if (!root) return;
        GetXmlAttribute("vendor", catalogue.vendor, *root);
        GetXmlAttribute("family", catalogue.family, *root);
        GetXmlAttribute("core", catalogue.core, *root);
        for (const TiXmlElement* entry : ElementsFrom("chip", root)) {
            catalogue.chips.push_back(ReadCatalogueChip(*entry, catalogue));
        }
    });
}
