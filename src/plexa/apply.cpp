#include "plexa/apply.h"

#include <algorithm>

#include "frame/number_text.h"
#include "frame/text.h"

namespace PLEXA {
namespace {

constexpr int kMaxDigits = 10;

int32_t ReadTypedNumber(const CEdit& edit, int base) {
    std::string text = SpinTextInDecimal(Trim(edit.GetWindowText()), base);
    text.erase(0, text.find_first_not_of('0'));
    return text.size() > kMaxDigits ? 0 : StringToLong(text);
}

int32_t RoundToStep(int32_t value, const CZELKPlexaSpinBox& element) {
    const int64_t step = element.accelerators.empty() ? 1 : element.accelerators.front().inc;
    if (step < 1) return value;
    const int64_t above = value + (step - value % step) % step;
    if (above <= element.upper) return static_cast<int32_t>(above);
    const int64_t below = above - step;
    return below >= element.lower ? static_cast<int32_t>(below) : value;
}

}  // namespace

void ApplyToSpin(CSpinButtonCtrl* upDown, const CZELKPlexaSpinBox& element, CEdit* edit) {
    std::vector<UDACCEL> accelerators;
    for (const auto& [sec, inc] : element.accelerators) accelerators.push_back({sec, inc});
    upDown->SetRange32(element.lower, element.upper);
    upDown->SetAccel(std::move(accelerators));
    upDown->SetBase(element.base);
    upDown->SetPos32(element.pos);
    upDown->EnableWindow(element.enable);

    edit->SetWindowText(U64ToText(static_cast<uint32_t>(element.pos)));
    edit->LimitText(kMaxDigits);
    edit->EnableWindow(element.enable);
}

void NormalizeSpinEdit(CEdit* edit, const CZELKPlexaSpinBox& element) {
    if (!edit || !edit->IsWindow()) return;
    const int32_t typed = ReadTypedNumber(*edit, element.base);
    // Not `std::clamp`: a description may have its limits the wrong way round.
    const int32_t value = typed < element.lower ? element.lower : std::min(typed, element.upper);
    edit->SetWindowText(IntToString(RoundToStep(value, element)));
}

int32_t StringToLong(const std::string& text) {
    return LeadingDecimal<int32_t>(text);
}

void ApplyToButton(CButton* button, const CZELKPlexaButton& element) {
    button->EnableWindow(element.enable);
    button->SetCheck(element.checked);
}

void FillComboBox(CComboBox* combo, const CZELKPlexaComboBox& element) {
    combo->EnableWindow(element.enable);
    combo->ResetContent();
    for (const CZELKPlexaComboBox::Item& item : element.items) combo->AddString(item.text);
    if (combo->GetCount() > 0) combo->SetCurSel(element.selectedindex);
}

bool SelectItemByData(CComboBox& combo, const CZELKPlexaComboBox* element, int32_t value,
                      CZELKPlexaComboBox::ItemRule rule) {
    if (!element) return false;
    const auto item = element->FindItemByData(value, rule);
    if (item == element->items.end()) return false;
    // By position: by its text, "1" would select an earlier "10".
    combo.SetCurSel(static_cast<int>(item - element->items.begin()));
    return true;
}

std::optional<int32_t> SelectedItemData(const CComboBox& combo, const CZELKPlexaComboBox* element,
                                        CZELKPlexaComboBox::ItemRule rule) {
    const CZELKPlexaComboBox::Item* item = element ? element->ItemAt(combo.GetCurSel()) : nullptr;
    if (!item) return std::nullopt;
    return rule(*item);
}

void SpinEdit::Apply(const CZELKPlexaSpinBox* element) {
    if (element) ApplyToSpin(&spin, *element, &edit);
}

void SpinEdit::Enable(bool enable) {
    edit.EnableWindow(enable);
    spin.EnableWindow(enable);
}

std::string SpinEdit::NumberText() const {
    return SpinTextInDecimal(Trim(edit.GetWindowText()), spin.GetBase());
}

}  // namespace PLEXA
