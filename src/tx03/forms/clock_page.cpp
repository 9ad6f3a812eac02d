#include "tx03/forms/clock_page.h"

#include <algorithm>

#include "frame/host_link.h"
#include "frame/number_text.h"
#include "res/resource_ids.h"

using namespace PLEXA;

CClockPage::CClockPage(unsigned templateId, const Bindings& bindings)
    : CZELKpPropertyPage(templateId),
      m_bindings(bindings),
      m_document(static_cast<CTX03Document&>(*HostLink()->document)),
      m_category(m_document.Settings().ClockCategory()) {
    for (const FrequencyInput& input : bindings.frequencies) {
        On(EN_CHANGE, input.edit, [this, &input] { OnChangeFrequency(input); });
        On(EN_KILLFOCUS, input.edit, [this, &input] { OnKillFocusFrequency(input); });
    }
    for (const ChoiceInput& list : bindings.lists) {
        On(CBN_SELCHANGE, list.id, [this] { OnComboSelChange(); });
    }
    for (const ChoiceInput& radio : bindings.radios) {
        On(BN_CLICKED, radio.id, [this] { OnRadioClicked(); });
    }
}

void CClockPage::DoDataExchange() {
    for (const FrequencyInput& input : m_bindings.frequencies) {
        DDX_Control(input.edit, m_edits[input.edit].edit);
        if (input.arrows != kNoArrows) DDX_Control(input.arrows, m_edits[input.edit].spin);
    }
    for (const ChoiceInput& list : m_bindings.lists) DDX_Control(list.id, m_lists[list.id]);
    for (const ChoiceInput& radio : m_bindings.radios) DDX_Control(radio.id, m_radios[radio.id]);
    for (const Display& display : m_bindings.displays) {
        DDX_Control(display.edit, m_edits[display.edit].edit);
    }
}

bool CClockPage::OnInitDialog() {
    CZELKpPropertyPage::OnInitDialog();
    SetupControls();
    m_setUp = true;
    LoadData();
    return true;
}

bool CClockPage::OnSetActive() {
    LoadData();
    return CZELKpPropertyPage::OnSetActive();
}

bool CClockPage::OnKillActive() {
    SaveData();
    return CZELKpPropertyPage::OnKillActive();
}

void CClockPage::SetupControls() {
    for (const auto& [edit, arrows, setting] : m_bindings.frequencies) {
        if (arrows != kNoArrows) m_edits.at(edit).Apply(FindSpinBox(m_category, setting.key));
    }
    for (const auto& [id, setting] : m_bindings.lists) {
        if (const auto* element = FindComboBox(m_category, setting.key)) {
            FillComboBox(&m_lists.at(id), *element);
        }
    }
    for (const auto& [id, setting] : m_bindings.radios) {
        Radio(id).SetCheck(false);
        if (const auto* element = FindRadioButton(m_category, setting.key)) {
            ApplyToButton(&Radio(id), *element);
        }
    }
}

void CClockPage::SetupInternalOscillator() {
    int lower = 0;
    int upper = 0;
    m_document.Settings().GetClockRange(clock_keys::kIhoscRange, lower, upper);
    Edit(IDC_ED_IHOSC).SetWindowText(U64ToText(upper));
}

void CClockPage::LoadData() {
    if (!IsReady()) return;
    const CClock& clock = Clock();
    for (const FrequencyInput& input : m_bindings.frequencies) {
        Edit(input.edit).SetWindowText(U64ToText(clock.*input.setting.field));
    }
    for (const auto& [id, setting] : m_bindings.lists) {
        const auto* element = FindComboBox(m_category, setting.key);
        if (!SelectItemByData(m_lists.at(id), element, clock.*setting.field, ItemDataToInt)) {
            m_lists.at(id).SetCurSel(0);
        }
    }
    for (const auto& [id, setting] : m_bindings.radios) {
        const auto* element = FindRadioButton(m_category, setting.key);
        Radio(id).SetCheck(element && ElementDataToInt(*element) == clock.*setting.field);
    }
    UpdateControlStates();
    CalculateClocks();
    // A list that lacks the stored value shows its first item. Until that is saved, the checks and
    // the scripts get the stored value, and so must get the frequencies that follow from it.
    DeriveFrequencies(Lists::Stored);
}

void CClockPage::SaveData() {
    if (!IsReady()) return;
    CalculateClocks();
    CClock& clock = Clock();
    for (const FrequencyInput& input : m_bindings.frequencies) {
        clock.*input.setting.field = Hertz(input.edit);
    }
    for (const auto& [id, setting] : m_bindings.lists) {
        clock.*setting.field = ListValue(Lists::Shown, id, clock.*setting.field);
    }
    for (const auto& [id, setting] : m_bindings.radios) {
        const auto* element = FindRadioButton(m_category, setting.key);
        if (element && IsOn(id)) clock.*setting.field = ElementDataToInt(*element);
    }
}

void CClockPage::CalculateClocks() {
    DeriveFrequencies(Lists::Shown);
    for (const auto& [edit, field] : m_bindings.displays) {
        Edit(edit).SetWindowText(U64ToText(Clock().*field));
    }
}

uint64_t CClockPage::Hertz(unsigned edit) const {
    return TextToU64(m_edits.at(edit).NumberText());
}

int32_t CClockPage::ListValue(Lists lists, unsigned list, int32_t neutral) const {
    const auto& [key, field] = std::ranges::find(m_bindings.lists, list, &ChoiceInput::id)->setting;
    const auto* element = FindComboBox(m_category, key);
    if (element && lists == Lists::Stored) return Clock().*field;
    return SelectedItemData(m_lists.at(list), element, ItemDataToInt).value_or(neutral);
}

void CClockPage::OnChangeFrequency(const FrequencyInput& input) {
    if (IsSetUp() && !Edit(input.edit).GetWindowText().empty()) CalculateClocks();
}

void CClockPage::OnKillFocusFrequency(const FrequencyInput& input) {
    const auto* element = FindSpinBox(m_category, input.setting.key);
    if (IsSetUp() && element) NormalizeSpinEdit(&Edit(input.edit), *element);
}

void CClockPage::OnRadioClicked() {
    if (IsSetUp()) CalculateClocks();
}

void CClockPage::OnComboSelChange() {
    if (IsSetUp()) CalculateClocks();
}
