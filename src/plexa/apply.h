// Putting control elements on the controls of a form, and reading back what the user has chosen.
#pragma once

#include <optional>

#include "platform/ui/controls.h"
#include "plexa/control_elements.h"

namespace PLEXA {

void ApplyToSpin(CSpinButtonCtrl* upDown, const CZELKPlexaSpinBox& element, CEdit* edit);

/// Brings the number in the edit into the element's range and, where the range allows, up to the
/// next multiple of its step.
void NormalizeSpinEdit(CEdit* edit, const CZELKPlexaSpinBox& element);

int32_t StringToLong(const std::string& text);

void ApplyToButton(CButton* button, const CZELKPlexaButton& element);

void FillComboBox(CComboBox* combo, const CZELKPlexaComboBox& element);

/// Selects the first item that stands for the value; false when there is none, or no element.
bool SelectItemByData(CComboBox& combo, const CZELKPlexaComboBox* element, int32_t value,
                      CZELKPlexaComboBox::ItemRule rule);

/// The value of the selected item; nothing without a selection, or without an element.
std::optional<int32_t> SelectedItemData(const CComboBox& combo, const CZELKPlexaComboBox* element,
                                        CZELKPlexaComboBox::ItemRule rule);

/// The two controls of a spin-box element.
struct SpinEdit {
    /// Does nothing when the element is null.
    void Apply(const CZELKPlexaSpinBox* element);
    void Enable(bool enable);
    /// Trimmed, and in decimal whatever the base of the arrows.
    std::string NumberText() const;

    CEdit edit;
    CSpinButtonCtrl spin;
};

}  // namespace PLEXA
