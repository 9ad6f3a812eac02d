#pragma once

#include <memory>
#include <string>

#include "platform/ui/wnd.h"

constexpr unsigned AFX_TOOLTIP_TYPE_EDIT = 0x20;

/// The tooltip of one window. It appears only when it is told of the mouse.
class CToolTipCtrl {
public:
    explicit CToolTipCtrl(const CWnd& tool) : m_tool(tool) {}
    ~CToolTipCtrl();
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

    /// In code page 932.
    const std::string& GetText() const { return m_text; }
    void UpdateTipText(std::string text) { m_text = std::move(text); }
    void Activate(bool active);
    void RelayEvent(const MSG& input);

private:
    void Offer(bool offer);

    const CWnd& m_tool;
    std::string m_text;
    bool m_active = true;
};

class CTooltipManager {
public:
    /// Replaces `tooltip` by a new one; false, and none, when the tool has no window.
    static bool CreateToolTip(std::unique_ptr<CToolTipCtrl>& tooltip, const CWnd& tool);
    static void DeleteToolTip(std::unique_ptr<CToolTipCtrl>& tooltip) { tooltip.reset(); }
};
