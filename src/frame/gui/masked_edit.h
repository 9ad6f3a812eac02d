#pragma once

#include <memory>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/tooltip.h"

/// An edit that beeps at every typed character outside a set. Pasted text is not filtered.
class CQRXMaskedEdit : public CEdit {
public:
    /// Null switches the tooltip off. Throws a `CException` when the edit has no window.
    void SetTooltip(const char* text);
    /// True when the character may enter.
    bool FilterChar(char32_t character) const;

    bool PreTranslateMessage(const MSG& input) override;
    bool OnChar(char32_t character, bool controlKey) override;
    void OnDestroy() override;
    /// For a template that carries initialisation data for the control; none of ours does.
    int OnInitControl(size_t dataSize, const void* data);
    /// The tooltip manager's settings for these types of tooltip have changed.
    int OnUpdateToolTips(unsigned types);

    /// Empty admits every character.
    std::u32string validCharacters;

private:
    std::unique_ptr<CToolTipCtrl> m_tooltip;
};
