#pragma once

#include <cstddef>

#include "platform/ui/view.h"

using WPARAM = size_t;
using LPARAM = ptrdiff_t;
using LRESULT = ptrdiff_t;

/// The child with this id is the frame's main pane.
constexpr unsigned AFX_IDW_PANE_FIRST = 0xE900;

/// The host's window, as far as a plug-in sees it. The host derives from it to get messages.
class CFrameWnd : public CWnd {
public:
    /// Creates a hidden window, which the host may show or put into one of its own.
    void Create();

    /// Returns once the host has handled the message.
    LRESULT SendMessage(unsigned message, WPARAM wParam, LPARAM lParam);

    /// Null when there is none, or its window has been destroyed.
    CView* GetActiveView() const;
    void SetActiveView(CView* view);
    /// Sizes the main pane to the frame's client area.
    void RecalcLayout();

protected:
    virtual LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) = 0;
};
