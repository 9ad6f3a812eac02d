#pragma once

#include "platform/ui/wnd.h"

/// What a frame shows in its pane. Once it has a window, the window owns it.
class CView : public CWnd {
public:
    virtual void OnInitialUpdate() = 0;
    /// Deletes the object.
    void PostNcDestroy() override;
};

/// A view that shows a dialog template, and scrolls when that does not fit.
class CFormView : public CView {
public:
    explicit CFormView(unsigned templateId) : m_templateId(templateId) {}

    /// False when the parent has no window or the template is not found.
    bool Create(Style style, const CRect& place, CWnd* parent, unsigned id);
    /// The first call binds the member controls.
    void OnInitialUpdate() override;

private:
    unsigned m_templateId;
    bool m_bound = false;
};
