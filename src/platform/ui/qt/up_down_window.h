#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QToolButton>

#include "platform/ui/accelerator.h"
#include "platform/ui/qt/edit_window.h"

/// Two arrows that step the number in their buddy, the edit that was created just before them.
class UpDownWindow : public ChildWindow<QWidget> {
public:
    explicit UpDownWindow(NativeWindow& parent);

    /// Takes its place out of the right end of the buddy.
    void AlignWithBuddy();

    /// With `lower` above `upper`, the up arrow counts down.
    void SetRange(int32_t lower, int32_t upper);
    void SetAccelerators(std::vector<UDACCEL> accelerators);
    int Base() const { return m_base; }
    /// Any base but 10 and 16 is refused.
    void SetBase(int base);
    void SetPosition(int64_t position);

private:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void SetUpArrow(QToolButton& arrow, Qt::ArrowType type, int direction);
    void Step(int direction, bool repeated);
    int64_t BuddyPosition() const;

    QToolButton m_up{this};
    QToolButton m_down{this};
    QPointer<EditWindow> m_buddy;
    int32_t m_lower = 0;
    int32_t m_upper = 100;
    int32_t m_position = 0;
    int m_base = 10;
    std::vector<UDACCEL> m_accelerators;
    QElapsedTimer m_held;
    bool m_arrowRepeats = false;
};
