#include "plexa/element.h"

#include "frame/xml_node.h"

namespace PLEXA {

void CZELKPlexaElement::Clear() {
    for (const auto& [name, child] : children) child->Clear();
    children.clear();
}

bool CZELKPlexaElement::AddChild(Child&& child) {
    return children.try_emplace(child.first, std::move(child.second)).second;
}

bool CZELKPlexaUIContainer::Add(const std::string& name, CZELKPlexaElement* element) {
    return Insert({name, element});
}

bool CZELKPlexaUIContainer::Insert(const std::pair<std::string, CZELKPlexaElement*>& entry) {
    return elements.insert(entry).second;
}

const CZELKPlexaElement* FindChild(const CZELKPlexaElement* element, const std::string& name) {
    if (!element) return nullptr;
    const auto child = element->children.find(name);
    return child == element->children.end() ? nullptr : child->second.get();
}

const CZELKPlexaElement* FindControl(const CZELKPlexaElement* category, const std::string& symbol,
                                     const std::string& controlName) {
    return FindChild(FindChild(category, symbol), controlName);
}

int32_t DataAsInt(const CZELKPlexaElement& element) {
    return static_cast<int32_t>(HexOrDecimal<uint32_t>(element.data));
}

int32_t ElementDataToInt(const CZELKPlexaElement& element) {
    return HexOrDecimal<int32_t>(element.data);
}

int CountChildElements(const XmlNode& node) {
    return static_cast<int>(node.size() - node.count(kXmlAttributes));
}

}  // namespace PLEXA
