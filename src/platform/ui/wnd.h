#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/resource_tables.h"
#include "platform/ui/window_events.h"

/// In pixels, within the parent window.
struct CRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum ShowCommand { SW_HIDE, SW_SHOW };

class CWnd;

/// Asks `OnCmdMsg` who would handle a command, without running the handler.
struct AFX_CMDHANDLERINFO {
    CWnd* target = nullptr;
};

void EnableWindow(HWND window, bool enable);

/// A handle on one window. Without a window, setters do nothing and getters answer empty values.
/// Deleting the object destroys its window.
class CWnd : public WindowEvents {
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_window; }
    bool IsWindow() const { return m_window != nullptr; }
    /// Immediate; ends in `PostNcDestroy`.
    void DestroyWindow();

    /// The window's own state, whatever that of its parents.
    bool IsWindowEnabled() const;
    void EnableWindow(bool enable);
    void ShowWindow(ShowCommand command);

    /// In code page 932.
    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);
    /// For texts that live in a file, which code page 932 could not carry without loss.
    std::string GetWindowTextUtf8() const;
    void SetWindowTextUtf8(const std::string& text);

    unsigned GetDlgCtrlID() const;
    void SetDlgCtrlID(unsigned id);
    Style GetStyle() const;
    void ModifyStyle(Style remove, Style add);
    CRect GetWindowRect() const;
    void MoveWindow(const CRect& place);
    /// The direct children, in template order.
    std::vector<HWND> GetChildWindows() const;

    /// Routes a notification of the control `id` to its handler; false when it has none.
    bool OnCmdMsg(unsigned id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

protected:
    /// Makes this object the handle on a window.
    void Attach(HWND window);
    /// Runs when the object has got its window.
    virtual void PreSubclassWindow() {}

    /// Binds the member controls with `DDX_Control`. Runs once for a window.
    virtual void DoDataExchange() {}
    /// Throws a `CException` when the template has no such control.
    void DDX_Control(unsigned id, CWnd& control);

    /// Adds an entry to the message map.
    void On(int code, unsigned id, std::function<void()> handler);

private:
    struct Handler {
        int code;
        unsigned id;
        std::function<void()> run;
    };

    void OnChildNotification(unsigned id, int code) override;

    std::vector<Handler> m_messageMap;
};

/// A window class by name, with the way to make one of its objects.
struct CRuntimeClass {
    const char* name;
    std::unique_ptr<CWnd> (*CreateObject)();
};

template <class Window>
constexpr CRuntimeClass MakeRuntimeClass(const char* name) {
    return {name, []() -> std::unique_ptr<CWnd> { return std::make_unique<Window>(); }};
}
