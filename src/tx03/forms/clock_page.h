#pragma once

#include <map>
#include <span>

#include "frame/gui/property_sheet.h"
#include "plexa/apply.h"
#include "tx03/setting_keys.h"
#include "tx03/tx03_document.h"

/// What the three clock pages share. A page adds the table of its controls and its formulas.
///
/// A page computes from its controls, not from the stored inputs, and stores the derived
/// frequencies at every change; the inputs are stored only by `SaveData`.
class CClockPage : public GUI::CZELKpPropertyPage {
public:
    struct FrequencyInput {
        unsigned edit;
        /// `kNoArrows` for a value that only passes through its edit, which is then not set up.
        unsigned arrows;
        clock_keys::Frequency setting;
    };
    struct ChoiceInput {
        unsigned id;
        clock_keys::Choice setting;
    };
    struct Display {
        unsigned edit;
        uint64_t CClock::*field;
    };
    struct Bindings {
        std::span<const FrequencyInput> frequencies;
        std::span<const ChoiceInput> lists;
        /// Of two buttons of a group that are on, the later one is saved.
        std::span<const ChoiceInput> radios;
        std::span<const Display> displays;
    };

    static constexpr unsigned kNoArrows = 0;

    void SaveData() override;
    void LoadData() override;
    void SetupControls() override;

protected:
    CClockPage(unsigned templateId, const Bindings& bindings);

    void DoDataExchange() override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    /// Where the formulas take the multiplier and the dividers from.
    enum class Lists { Shown, Stored };

    /// The page's formulas. Stores the derived frequencies in `Clock()`.
    virtual void DeriveFrequencies(Lists lists) = 0;
    /// Shows the upper limit of the internal oscillator's Range in its display.
    void SetupInternalOscillator();

    CClock& Clock() const { return m_document.Values().clock; }
    const PLEXA::CZELKPlexaCategory* Category() const { return m_category; }
    CEdit& Edit(unsigned id) { return m_edits.at(id).edit; }
    CButton& Radio(unsigned id) { return m_radios.at(id); }

    uint64_t Hertz(unsigned edit) const;
    bool IsOn(unsigned radio) const { return m_radios.at(radio).GetCheck(); }
    /// `neutral` for a list that the description lacks, or that is shown without a selection.
    int32_t ListValue(Lists lists, unsigned list, int32_t neutral) const;

private:
    bool IsSetUp() const { return IsReady() && m_setUp; }
    /// Derives the frequencies from the controls, and shows them.
    void CalculateClocks();
    void OnChangeFrequency(const FrequencyInput& input);
    void OnKillFocusFrequency(const FrequencyInput& input);
    void OnRadioClicked();
    void OnComboSelChange();

    const Bindings m_bindings;
    CTX03Document& m_document;
    const PLEXA::CZELKPlexaCategory* m_category;
    bool m_setUp = false;
    std::map<unsigned, PLEXA::SpinEdit> m_edits;
    std::map<unsigned, CComboBox> m_lists;
    std::map<unsigned, CButton> m_radios;
};

/// The internal oscillator has a Range instead of a control element.
constexpr clock_keys::Frequency kInternalOscillator{{clock_keys::kIhoscRange, ""}, &CClock::ihosc};
