#include "platform/ui/qt/static_windows.h"

#include <QPainter>

LabelWindow::LabelWindow(NativeWindow& parent) : ChildWindow(parent) {
    setTextFormat(Qt::PlainText);
    setIndent(0);
}

void LabelWindow::ApplyStyle() {
    NativeWindow::ApplyStyle();
    setAutoFillBackground(HasStyle(WS_EX_STATICEDGE));
}

void BlackFrameWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

GroupBoxWindow::GroupBoxWindow(NativeWindow& parent) : ChildWindow(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
}

void GroupBoxWindow::SetText(const QString& text) {
    NativeWindow::SetText(text);
    update();
}

// Qt's own group box keeps its title above the frame, where templates put their first controls.
void GroupBoxWindow::paintEvent(QPaintEvent* /*event*/) {
    constexpr int kCaptionIndent = 8;
    constexpr int kCaptionGap = 3;
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(Text()) + 2 * kCaptionGap,
                        metrics.height());

    QPainter painter(this);
    painter.drawText(caption, Qt::AlignCenter, Text());
    painter.setClipRegion(QRegion(rect()) - caption);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, metrics.height() / 2, -1, -1));
}
