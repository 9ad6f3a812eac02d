#include "plexa/containers.h"

#include <new>

#include "frame/text.h"
#include "frame/xml_node.h"
#include "plexa/control_elements.h"

namespace PLEXA {
namespace {

template <class Element>
std::unique_ptr<CZELKPlexaElement> Make() {
    return std::make_unique<Element>();
}

constexpr struct {
    std::string_view tag;
    std::unique_ptr<CZELKPlexaElement> (*make)();
} kFactory[] = {
    {"Category", Make<CZELKPlexaCategory>},   {"SubCategory", Make<CZELKPlexaCategory>},
    {"Parameter", Make<CZELKPlexaParameter>}, {"SpinBox", Make<CZELKPlexaSpinBox>},
    {"TextBox", Make<CZELKPlexaTextBox>},     {"RadioButton", Make<CZELKPlexaRadioButton>},
    {"CheckBox", Make<CZELKPlexaCheckBox>},   {"ComboBox", Make<CZELKPlexaComboBox>},
    {"Other", Make<CZELKPlexaOther>},         {"Range", Make<CZELKPlexaRange>},
};

}  // namespace

void CZELKPlexaCategory::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    name = AttributeText(node, "name");
    for (const auto& [tag, child] : node) ReadChild(tag, child);
}

void CZELKPlexaCategory::ReadChild(const std::string& tag, const XmlNode& node) {
    ReadGenericChild(*this, tag, node);
}

void CZELKPlexaParameter::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    symbol = AttributeText(node, "symbol");
    alias = AttributeText(node, "alias");
    if (CountChildElements(node) == 0) data = node.data();
    for (const auto& [tag, child] : node) ReadGenericChild(*this, tag, child);
}

std::unique_ptr<CZELKPlexaElement> CreateElement(const char* tag) {
    try {
        for (const auto& entry : kFactory) {
            if (EqualsIgnoringCase(entry.tag, tag)) return entry.make();
        }
    } catch (const std::bad_alloc&) {
        // The node is then skipped like one with an unknown tag.
    }
    return nullptr;
}

void AdoptChild(CZELKPlexaElement& parent, std::unique_ptr<CZELKPlexaElement> element,
                const XmlNode& node) {
    element->Read(node, &parent);
    std::string name = element->GetName();
    parent.AddChild({std::move(name), std::move(element)});
}

void ReadGenericChild(CZELKPlexaElement& parent, const std::string& tag, const XmlNode& node) {
    if (auto element = CreateElement(tag.c_str())) AdoptChild(parent, std::move(element), node);
}

}  // namespace PLEXA
