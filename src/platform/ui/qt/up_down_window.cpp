#include "platform/ui/qt/up_down_window.h"

#include <QKeyEvent>
#include <algorithm>

UpDownWindow::UpDownWindow(NativeWindow& parent) : ChildWindow(parent) {
    SetUpArrow(m_up, Qt::UpArrow, +1);
    SetUpArrow(m_down, Qt::DownArrow, -1);

    const std::vector<NativeWindow*>& siblings = parent.Children();
    if (siblings.size() >= 2) m_buddy = dynamic_cast<EditWindow*>(siblings[siblings.size() - 2]);
    if (m_buddy) m_buddy->installEventFilter(this);
}

void UpDownWindow::SetUpArrow(QToolButton& arrow, Qt::ArrowType type, int direction) {
    arrow.setArrowType(type);
    arrow.setAutoRepeat(true);
    arrow.setFocusPolicy(Qt::NoFocus);
    connect(&arrow, &QToolButton::pressed, this, [this, direction] {
        if (m_buddy) m_buddy->setFocus();
        Step(direction, m_arrowRepeats);
    });
    // Each repetition is a release and a press, during which the button stays down.
    connect(&arrow, &QToolButton::released, this,
            [this, &arrow] { m_arrowRepeats = arrow.isDown(); });
}

void UpDownWindow::AlignWithBuddy() {
    if (!m_buddy) return;
    m_buddy->resize(m_buddy->width() - width(), m_buddy->height());
    setGeometry(m_buddy->x() + m_buddy->width(), m_buddy->y(), width(), m_buddy->height());
}

void UpDownWindow::SetRange(int32_t lower, int32_t upper) {
    m_lower = lower;
    m_upper = upper;
}

void UpDownWindow::SetAccelerators(std::vector<UDACCEL> accelerators) {
    m_accelerators = std::move(accelerators);
}

void UpDownWindow::SetBase(int base) {
    if (base == 10 || base == 16) m_base = base;
}

void UpDownWindow::SetPosition(int64_t position) {
    m_position = static_cast<int32_t>(
        std::clamp<int64_t>(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper)));
    if (!m_buddy) return;
    m_buddy->SetText(m_base == 16 && m_position >= 0 ? QString::asprintf("0x%04X", m_position)
                                                     : QString::number(m_position));
}

void UpDownWindow::resizeEvent(QResizeEvent* /*event*/) {
    const int half = height() / 2;
    m_up.setGeometry(0, 0, width(), half);
    m_down.setGeometry(0, half, width(), height() - half);
}

bool UpDownWindow::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isEnabled()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down) return false;
    Step(key.key() == Qt::Key_Up ? +1 : -1, key.isAutoRepeat());
    return true;
}

void UpDownWindow::Step(int direction, bool repeated) {
    if (!repeated || !m_held.isValid()) m_held.start();
    int64_t increment = m_accelerators.empty() ? 1 : m_accelerators.front().increment;
    for (const UDACCEL& accelerator : m_accelerators) {
        if (m_held.elapsed() / 1000 >= accelerator.seconds) increment = accelerator.increment;
    }
    if (m_lower > m_upper) direction = -direction;
    SetPosition(BuddyPosition() + direction * increment);
}

/// The user may have typed since the last step.
int64_t UpDownWindow::BuddyPosition() const {
    if (!m_buddy) return m_position;
    const QString text = m_buddy->text().trimmed();
    bool isNumber = false;
    const int64_t typed = text.toLongLong(&isNumber, text.startsWith("0x") ? 16 : 10);
    return isNumber ? std::clamp<int64_t>(typed, INT32_MIN, INT32_MAX) : m_position;
}
