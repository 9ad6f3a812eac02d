#include "plexa/chip.h"

#include <algorithm>

#include "frame/xml_node.h"

namespace PLEXA {
namespace {

uint32_t ReadAddress(const XmlNode& node, const char* attribute) {
    return HexOrDecimal<uint32_t>(AttributeText(node, attribute));
}

/// Unlike a driver's, a later list of a chip or target takes the place of an earlier one.
void ReplaceFileList(const XmlNode& node, FileList& files) {
    files.clear();
    ReadFileList(node, files);
}

CZELKPlexaChip::Target ReadTarget(const XmlNode& node) {
    CZELKPlexaChip::Target target;
    target.name = AttributeText(node, "name");
    for (const auto& [tag, child] : node) {
        if (tag == "init-project") target.initProject = child.data();
        if (tag == "CopyFiles") ReplaceFileList(child, target.copyFiles);
    }
    return target;
}

}  // namespace

void CZELKPlexaLinker::Read(const XmlNode& node) {
    target = AttributeText(node, "target");
    codeStart = ReadAddress(node, "code_start");
    codeEnd = ReadAddress(node, "code_end");
    dataStart = ReadAddress(node, "data_start");
    dataEnd = ReadAddress(node, "data_end");
}

void CZELKPlexaChip::Clear() {
    peripheralCounts.clear();
    flashLocation = flashSize = sramLocation = sramSize = 0;
    copyFiles.clear();
    scriptFiles.clear();
    targets.clear();
    linkers.clear();
    CZELKPlexaOther::Clear();
}

void CZELKPlexaChip::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    name = AttributeText(node, "name");
    for (const auto& [tag, child] : node) {
        if (tag == "peripheral") {
            for (const auto& [kind, count] : XmlChildOrEmpty(child, kXmlAttributes)) {
                peripheralCounts.try_emplace(kind, ValueOf(count, 0));
            }
        }
        if (tag == "flash") {
            flashLocation = ReadAddress(child, "location");
            flashSize = ReadAddress(child, "size");
        }
        if (tag == "sram") {
            sramLocation = ReadAddress(child, "location");
            sramSize = ReadAddress(child, "size");
        }
        if (tag == "CopyFiles") ReplaceFileList(child, copyFiles);
        if (tag == "ScriptFiles") ReplaceFileList(child, scriptFiles);
        if (tag == "target") targets.push_back(ReadTarget(child));
        if (tag == "port") port = child.data();
        if (tag == "linker") linkers.emplace_back().Read(child);
    }
}

void CZELKPlexaChip::SetDefaults() {
    peripheralCounts["pin"] = 120;
    peripheralCounts["uart"] = 8;
    flashLocation = 0;
    flashSize = 0x80000;
    sramLocation = 0x20000000;
    sramSize = 0x8000;
}

CZELKPlexaChip::Target CZELKPlexaChip::FindTarget(const std::string& targetName) const {
    const auto target = std::ranges::find(targets, targetName, &Target::name);
    return target == targets.end() ? Target{targetName, {}, {}} : *target;
}

}  // namespace PLEXA
