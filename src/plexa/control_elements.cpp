#include "plexa/control_elements.h"

#include <algorithm>

#include "frame/xml_node.h"
#include "platform/encoding.h"

namespace PLEXA {
namespace {

bool ReadEnable(const XmlNode& node) {
    return IsExactlyTrue(AttributeText(node, "enable", "true"));
}

template <class Element>
const Element* FindKind(const CZELKPlexaElement* category, const ControlKey& key,
                        const Element* (CZELKPlexaElement::*asKind)() const) {
    const CZELKPlexaElement* element = FindControl(category, key.symbol, key.control);
    return element ? (element->*asKind)() : nullptr;
}

}  // namespace

void CZELKPlexaSpinBox::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    name = AttributeText(node, "name", "SpinBox1");
    enable = ReadEnable(node);
    lower = AttributeValue(node, "lower", 0);
    upper = AttributeValue(node, "upper", 100);
    pos = AttributeValue(node, "pos", 0);
    base = AttributeValue(node, "base", 10);

    const Accel usual;
    accelerators.clear();
    for (const auto& [tag, child] : node) {
        if (tag != "Accel") continue;
        accelerators.push_back(
            {AttributeValue(child, "sec", usual.sec), AttributeValue(child, "inc", usual.inc)});
    }
    if (accelerators.empty()) accelerators.push_back(usual);
}

void CZELKPlexaTextBox::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    name = AttributeText(node, "name", "TextBox1");
    enable = ReadEnable(node);
    text = AttributeText(node, "text");
}

void CZELKPlexaButton::ReadButton(const XmlNode& node, const char* defaultName,
                                  const char* defaultData) {
    name = AttributeText(node, "name", defaultName);
    enable = ReadEnable(node);
    text = AttributeText(node, "text");
    checked = IsExactlyTrue(AttributeText(node, "checked"));
    data = AttributeText(node, "data", defaultData);
}

void CZELKPlexaRadioButton::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    ReadButton(node, "Radio1", "");
}

void CZELKPlexaCheckBox::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    ReadButton(node, "CheckBox1", "0");
}

void CZELKPlexaComboBox::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    name = AttributeText(node, "name", "ComboBox1");
    enable = ReadEnable(node);
    selectedindex = AttributeValue(node, "selectedindex", 0);

    const Item usual;
    items.clear();
    for (const auto& [tag, child] : node) {
        if (tag != "Item") continue;
        items.push_back(
            {Utf8ToCp932(AttributeText(child, "text")), AttributeText(child, "data", usual.data)});
    }
    if (items.empty()) items.push_back(usual);
}

std::vector<CZELKPlexaComboBox::Item>::const_iterator CZELKPlexaComboBox::FindItemByData(
    int32_t value, ItemRule rule) const {
    return std::ranges::find(items, value, rule);
}

const CZELKPlexaComboBox::Item* CZELKPlexaComboBox::ItemAt(int index) const {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

void CZELKPlexaRange::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    name = AttributeText(node, "name");
    lower = AttributeValue(node, "lower", 0);
    upper = AttributeValue(node, "upper", 0);
}

int32_t ItemDataToInt(const CZELKPlexaComboBox::Item& item) {
    return HexOrDecimal<int32_t>(item.data);
}

int32_t ItemDataAsInt(const CZELKPlexaComboBox::Item& item) {
    return static_cast<int32_t>(HexOrDecimal<uint32_t>(item.data));
}

const CZELKPlexaSpinBox* FindSpinBox(const CZELKPlexaElement* category, const ControlKey& key) {
    return FindKind(category, key, &CZELKPlexaElement::AsSpinBox);
}

const CZELKPlexaRadioButton* FindRadioButton(const CZELKPlexaElement* category,
                                             const ControlKey& key) {
    return FindKind(category, key, &CZELKPlexaElement::AsRadioButton);
}

const CZELKPlexaCheckBox* FindCheckBox(const CZELKPlexaElement* category, const ControlKey& key) {
    return FindKind(category, key, &CZELKPlexaElement::AsCheckBox);
}

const CZELKPlexaComboBox* FindComboBox(const CZELKPlexaElement* category, const ControlKey& key) {
    return FindKind(category, key, &CZELKPlexaElement::AsComboBox);
}

}  // namespace PLEXA
