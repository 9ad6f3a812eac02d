// What a window tells the object that stands for it.
#pragma once

class NativeWindow;
using HWND = NativeWindow*;

/// The notifications that a control sends to its parent.
constexpr int BN_CLICKED = 0;
constexpr int CBN_SELCHANGE = 1;
constexpr int EN_KILLFOCUS = 0x200;
constexpr int EN_CHANGE = 0x300;
constexpr int NM_DBLCLK = -3;

enum InputMessage { WM_KEYDOWN, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP };
enum VirtualKey { VK_OTHER, VK_RETURN, VK_ESCAPE };

struct MSG {
    InputMessage message;
    VirtualKey key = VK_OTHER;
};

class WindowEvents {
public:
    virtual ~WindowEvents() = default;

    /// Sees the keys of a dialog and the mouse over an edit first; true keeps the input from the
    /// window.
    virtual bool PreTranslateMessage(const MSG& /*input*/) { return false; }
    /// A character was typed into an edit; false drops it.
    virtual bool OnChar(char32_t /*character*/, bool /*controlKey*/) { return true; }
    /// The window is about to go; its children still exist.
    virtual void OnDestroy() {}
    /// The window and its children are gone. This is the last call, so it may delete the object.
    virtual void PostNcDestroy() {}

protected:
    friend class NativeWindow;

    virtual void OnChildNotification(unsigned id, int code) = 0;

    /// Null while there is no window.
    HWND m_window = nullptr;
};
