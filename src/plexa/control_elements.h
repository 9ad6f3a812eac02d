// The elements that describe a form's controls and the limits of a value.
#pragma once

#include <vector>

#include "plexa/element.h"

namespace PLEXA {

/// An up-down control with its edit.
class CZELKPlexaSpinBox : public CZELKPlexaElement {
public:
    struct Accel {
        int32_t sec = 1000;
        int32_t inc = 1;
    };

    const CZELKPlexaSpinBox* AsSpinBox() const override { return this; }
    void Read(const XmlNode& node, CZELKPlexaElement* reader) override;
    const std::string& GetName() const override { return name; }

    std::string name = "SpinBox1";
    bool enable = true;
    int32_t lower = 0;
    int32_t upper = 100;
    int32_t pos = 0;
    int32_t base = 10;
    /// Never empty once read. Typed values are rounded to the first one's step.
    std::vector<Accel> accelerators;
};

class CZELKPlexaTextBox : public CZELKPlexaElement {
public:
    const CZELKPlexaTextBox* AsTextBox() const override { return this; }
    void Read(const XmlNode& node, CZELKPlexaElement* reader) override;
    const std::string& GetName() const override { return name; }

    std::string name = "TextBox1";
    bool enable = true;
    std::string text;
};

/// What radio buttons and check boxes have in common.
class CZELKPlexaButton : public CZELKPlexaElement {
public:
    const std::string& GetName() const override { return name; }

    std::string name;
    bool enable = true;
    std::string text;
    bool checked = false;

protected:
    explicit CZELKPlexaButton(const char* defaultName) : name(defaultName) {}
    void ReadButton(const XmlNode& node, const char* defaultName, const char* defaultData);
};

class CZELKPlexaRadioButton : public CZELKPlexaButton {
public:
    CZELKPlexaRadioButton() : CZELKPlexaButton("Radio1") {}

    const CZELKPlexaRadioButton* AsRadioButton() const override { return this; }
    void Read(const XmlNode& node, CZELKPlexaElement* reader) override;
};

class CZELKPlexaCheckBox : public CZELKPlexaButton {
public:
    CZELKPlexaCheckBox() : CZELKPlexaButton("CheckBox1") {}

    const CZELKPlexaCheckBox* AsCheckBox() const override { return this; }
    void Read(const XmlNode& node, CZELKPlexaElement* reader) override;
};

class CZELKPlexaComboBox : public CZELKPlexaElement {
public:
    struct Item {
        /// In code page 932.
        std::string text;
        std::string data = "0";
    };
    /// How an item's data text becomes the value that it stands for.
    using ItemRule = int32_t (*)(const Item& item);

    const CZELKPlexaComboBox* AsComboBox() const override { return this; }
    void Read(const XmlNode& node, CZELKPlexaElement* reader) override;
    const std::string& GetName() const override { return name; }

    /// The first item that stands for the value, or the end.
    std::vector<Item>::const_iterator FindItemByData(int32_t value, ItemRule rule) const;
    /// Null for an index outside the list.
    const Item* ItemAt(int index) const;

    std::string name = "ComboBox1";
    bool enable = true;
    /// As the file has it: it may lie outside the list.
    int32_t selectedindex = 0;
    std::vector<Item> items;
};

class CZELKPlexaRange : public CZELKPlexaElement {
public:
    const CZELKPlexaRange* AsRange() const override { return this; }
    void Read(const XmlNode& node, CZELKPlexaElement* reader) override;
    const std::string& GetName() const override { return name; }

    std::string name;
    int32_t lower = 0;
    int32_t upper = 0;
};

/// By the rule of `ElementDataToInt`, for the clock's lists.
int32_t ItemDataToInt(const CZELKPlexaComboBox::Item& item);
/// By the rule of `DataAsInt`, for the Ethernet lists.
int32_t ItemDataAsInt(const CZELKPlexaComboBox::Item& item);

/// Where a control element stands within its category.
struct ControlKey {
    const char* symbol;
    const char* control;
};

/// Each answers null when the category is null, or the element is missing or of another kind.
const CZELKPlexaSpinBox* FindSpinBox(const CZELKPlexaElement* category, const ControlKey& key);
const CZELKPlexaRadioButton* FindRadioButton(const CZELKPlexaElement* category,
                                             const ControlKey& key);
const CZELKPlexaCheckBox* FindCheckBox(const CZELKPlexaElement* category, const ControlKey& key);
const CZELKPlexaComboBox* FindComboBox(const CZELKPlexaElement* category, const ControlKey& key);

/// A control element, and the field of a record whose value it describes.
template <class Record, class Value = int32_t>
struct Setting {
    ControlKey key;
    Value Record::*field;
};

}  // namespace PLEXA
