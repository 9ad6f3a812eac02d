// The controls that only show something.
#pragma once

#include <QLabel>

#include "platform/ui/qt/native_window.h"

class LabelWindow : public ChildWindow<QLabel> {
public:
    explicit LabelWindow(NativeWindow& parent);

    QString Text() const override { return text(); }
    void SetText(const QString& text) override { setText(text); }

private:
    void ApplyStyle() override;
};

/// One unit thick, it is a line. It lies behind its siblings.
class BlackFrameWindow : public ChildWindow<QWidget> {
public:
    explicit BlackFrameWindow(NativeWindow& parent) : ChildWindow(parent) { lower(); }

private:
    void paintEvent(QPaintEvent* event) override;
};

/// A frame with its caption on the upper edge. It lies behind its siblings and holds none of them.
class GroupBoxWindow : public ChildWindow<QWidget> {
public:
    explicit GroupBoxWindow(NativeWindow& parent);

    void SetText(const QString& text) override;

private:
    void paintEvent(QPaintEvent* event) override;
};
