// The tree in which a settings description (a ".plexa" file) is held.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "frame/xml_node_fwd.h"

namespace PLEXA {

class CZELKPlexaSettings;
class CZELKPlexaCategory;
class CZELKPlexaParameter;
class CZELKPlexaSpinBox;
class CZELKPlexaTextBox;
class CZELKPlexaRadioButton;
class CZELKPlexaCheckBox;
class CZELKPlexaComboBox;
class CZELKPlexaRange;
class CZELKPlexaOther;

class CZELKPlexaElement {
public:
    using Child = std::pair<std::string, std::unique_ptr<CZELKPlexaElement>>;

    CZELKPlexaElement() = default;
    virtual ~CZELKPlexaElement() = default;
    CZELKPlexaElement(const CZELKPlexaElement&) = delete;
    CZELKPlexaElement& operator=(const CZELKPlexaElement&) = delete;

    virtual const CZELKPlexaSettings* AsSettings() const { return nullptr; }
    virtual const CZELKPlexaCategory* AsCategory() const { return nullptr; }
    virtual const CZELKPlexaParameter* AsParameter() const { return nullptr; }
    virtual const CZELKPlexaSpinBox* AsSpinBox() const { return nullptr; }
    virtual const CZELKPlexaTextBox* AsTextBox() const { return nullptr; }
    virtual const CZELKPlexaRadioButton* AsRadioButton() const { return nullptr; }
    virtual const CZELKPlexaCheckBox* AsCheckBox() const { return nullptr; }
    virtual const CZELKPlexaComboBox* AsComboBox() const { return nullptr; }
    virtual const CZELKPlexaRange* AsRange() const { return nullptr; }
    virtual const CZELKPlexaOther* AsOther() const { return nullptr; }

    /// Clears and destroys the children, and so ends every pointer into them.
    virtual void Clear();
    /// Never fails: what is absent or malformed takes its default.
    virtual void Read(const XmlNode& node, CZELKPlexaElement* reader) = 0;
    /// The key under which the parent holds the element.
    virtual const std::string& GetName() const = 0;
    /// False when the name is taken; the element then stays with the caller.
    virtual bool AddChild(Child&& child);

    CZELKPlexaElement* parent = nullptr;
    std::unordered_map<std::string, std::unique_ptr<CZELKPlexaElement>> children;
    /// The text of a parameter, or the value of a check box or radio button.
    std::string data;
};

/// Elements by name, without owning them.
class CZELKPlexaUIContainer {
public:
    virtual ~CZELKPlexaUIContainer() = default;

    virtual void Clear() { elements.clear(); }
    /// Both answer false when the name is taken.
    virtual bool Add(const std::string& name, CZELKPlexaElement* element);
    virtual bool Insert(const std::pair<std::string, CZELKPlexaElement*>& entry);

    std::unordered_map<std::string, CZELKPlexaElement*> elements;
};

/// Both answer null when there is no such element, and when they are given null.
const CZELKPlexaElement* FindChild(const CZELKPlexaElement* element, const std::string& name);
const CZELKPlexaElement* FindControl(const CZELKPlexaElement* category, const std::string& symbol,
                                     const std::string& controlName);

/// Null also when the child is of another class.
template <class Element>
const Element* FindChildAs(const CZELKPlexaElement* element, const std::string& name) {
    return dynamic_cast<const Element*>(FindChild(element, name));
}

/// The data text as 32 bits: "0xFFFFFFFF" gives -1.
int32_t DataAsInt(const CZELKPlexaElement& element);
/// The data text as a signed number: "0xFFFFFFFF" does not fit, and gives 0.
int32_t ElementDataToInt(const CZELKPlexaElement& element);

/// Attributes do not count.
int CountChildElements(const XmlNode& node);

}  // namespace PLEXA
