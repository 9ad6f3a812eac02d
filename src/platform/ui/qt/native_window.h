// The Qt side of the window layer: for the layer itself, a host and tests, never for a plug-in.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "platform/styles.h"
#include "platform/ui/window_events.h"

/// What a window handle points at. Every window class derives from a widget class and, second, from
/// this one; so the destructor here runs while the widget is still whole, whoever deletes it.
class NativeWindow {
public:
    NativeWindow(QWidget& widget, NativeWindow* parent);
    virtual ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    QWidget& Widget() const { return m_widget; }
    /// The widget in which child windows lie.
    virtual QWidget& Client() { return m_widget; }

    NativeWindow* Parent() const { return m_parent; }
    const std::vector<NativeWindow*>& Children() const { return m_children; }
    NativeWindow* FindChild(unsigned id) const;

    unsigned Id() const { return m_id; }
    void SetId(unsigned id) { m_id = id; }

    Style GetStyle() const { return m_style; }
    bool HasStyle(Style flag) const { return (m_style & flag) != 0; }
    void SetStyle(Style style);

    virtual QString Text() const { return m_widget.windowTitle(); }
    virtual void SetText(const QString& text) { m_widget.setWindowTitle(text); }

    /// The object that stands for this window; null when there is none.
    WindowEvents* Events() const { return m_events; }
    void Attach(WindowEvents& events);
    void Detach();

protected:
    /// Makes the widget look and behave as the style says.
    virtual void ApplyStyle();
    /// Tells the parent window. The handler may destroy this window.
    void Notify(int code);
    bool PreTranslate(const MSG& input);

private:
    QWidget& m_widget;
    NativeWindow* m_parent;
    std::vector<NativeWindow*> m_children;
    WindowEvents* m_events = nullptr;
    unsigned m_id = 0;
    Style m_style = 0;
};

/// A child window made of a widget class.
template <class Base>
class ChildWindow : public Base, public NativeWindow {
public:
    explicit ChildWindow(NativeWindow& parent)
        : Base(&parent.Client()), NativeWindow(*this, &parent) {}
};
