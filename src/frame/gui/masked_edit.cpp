#include "frame/gui/masked_edit.h"

#include "platform/exception.h"
#include "platform/ui/feedback.h"

namespace {

bool IsPrintable(char32_t character) {
    return character >= U' ' && character != U'\x7F';
}

}  // namespace

void CQRXMaskedEdit::SetTooltip(const char* text) {
    if (!IsWindow()) AfxThrowInvalidArgException();
    if (text && !m_tooltip) CTooltipManager::CreateToolTip(m_tooltip, *this);
    if (!m_tooltip) return;
    if (text) m_tooltip->UpdateTipText(text);
    m_tooltip->Activate(text != nullptr);
}

bool CQRXMaskedEdit::FilterChar(char32_t character) const {
    const char32_t folded = FoldCase(character);
    if (validCharacters.empty() || validCharacters.find(folded) != std::u32string::npos) {
        return true;
    }
    MessageBeep();
    return false;
}

bool CQRXMaskedEdit::PreTranslateMessage(const MSG& input) {
    if (m_tooltip && input.message != WM_KEYDOWN) m_tooltip->RelayEvent(input);
    return CEdit::PreTranslateMessage(input);
}

bool CQRXMaskedEdit::OnChar(char32_t character, bool controlKey) {
    return !IsPrintable(character) || controlKey || FilterChar(character);
}

void CQRXMaskedEdit::OnDestroy() {
    CTooltipManager::DeleteToolTip(m_tooltip);
}

int CQRXMaskedEdit::OnInitControl(size_t /*dataSize*/, const void* /*data*/) {
    SetTooltip("ToolTip");
    return 0;
}

int CQRXMaskedEdit::OnUpdateToolTips(unsigned types) {
    if (m_tooltip && (types & AFX_TOOLTIP_TYPE_EDIT)) {
        const std::string text = m_tooltip->GetText();
        if (CTooltipManager::CreateToolTip(m_tooltip, *this)) m_tooltip->UpdateTipText(text);
    }
    return 0;
}
