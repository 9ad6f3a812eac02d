#include "platform/ui/tooltip.h"

#include <QToolTip>

#include "platform/encoding.h"
#include "platform/ui/qt/native_window.h"

CToolTipCtrl::~CToolTipCtrl() {
    Offer(false);
}

void CToolTipCtrl::Activate(bool active) {
    m_active = active;
    if (!active) Offer(false);
}

void CToolTipCtrl::RelayEvent(const MSG& input) {
    Offer(m_active && input.message != WM_LBUTTONDOWN);
}

/// Qt shows an offered text once the mouse has come to rest.
void CToolTipCtrl::Offer(bool offer) {
    if (!m_tool.IsWindow()) return;
    m_tool.GetSafeHwnd()->Widget().setToolTip(offer ? QString::fromStdString(Cp932ToUtf8(m_text))
                                                    : QString());
    if (!offer) QToolTip::hideText();
}

bool CTooltipManager::CreateToolTip(std::unique_ptr<CToolTipCtrl>& tooltip, const CWnd& tool) {
    tooltip = tool.IsWindow() ? std::make_unique<CToolTipCtrl>(tool) : nullptr;
    return tooltip != nullptr;
}
