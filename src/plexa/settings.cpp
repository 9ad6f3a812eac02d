#include "plexa/settings.h"

#include "frame/xml_file.h"
#include "plexa/containers.h"

namespace PLEXA {

void CZELKPlexaSettings::Clear() {
    fileVersion.clear();
    CZELKPlexaElement::Clear();
}

bool CZELKPlexaSettings::LoadFile(const char* path) {
    CQRXXmlReader file(path);
    std::string error;
    if (!file.Read(error)) return false;

    Clear();
    fileVersion = ReadTreeString("Settings.Identity.<xmlattr>.fileversion", file.tree);
    if (!file.tree.empty()) Read(file.tree.front().second, this);
    return true;
}

bool CZELKPlexaSettings::ReadConfigurations(const XmlNode& topLevel) {
    const XmlNode* configurations = FindXmlChild(topLevel, "Configurations");
    if (!configurations) return false;
    for (const auto& [tag, node] : *configurations) {
        auto special =
            tag == "Category" ? CreateSpecialCategory(AttributeText(node, "name")) : nullptr;
        if (special) {
            AdoptChild(*this, std::move(special), node);
        } else {
            ReadGenericChild(*this, tag, node);
        }
    }
    return true;
}

std::unique_ptr<CZELKPlexaElement> CZELKPlexaSettings::CreateSpecialCategory(
    const std::string& /*name*/) const {
    return nullptr;
}

}  // namespace PLEXA
