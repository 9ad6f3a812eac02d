#include "platform/ui/frame_wnd.h"

#include <QFrame>
#include <QPointer>

#include "platform/ui/qt/native_window.h"

namespace {

class FrameWindow : public QFrame, public NativeWindow {
public:
    FrameWindow() : NativeWindow(*this, nullptr) {}

    void LayOut() {
        if (NativeWindow* pane = FindChild(AFX_IDW_PANE_FIRST)) {
            pane->Widget().setGeometry(contentsRect());
        }
    }

    QPointer<QWidget> activeView;

private:
    void resizeEvent(QResizeEvent* /*event*/) override { LayOut(); }
};

FrameWindow* WindowOf(const CFrameWnd* frame) {
    return static_cast<FrameWindow*>(frame->GetSafeHwnd());
}

}  // namespace

void CFrameWnd::Create() {
    Attach(new FrameWindow);
    ModifyStyle(0, WS_EX_CLIENTEDGE);
}

LRESULT CFrameWnd::SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

CView* CFrameWnd::GetActiveView() const {
    if (!IsWindow()) return nullptr;
    const auto* view = dynamic_cast<NativeWindow*>(WindowOf(this)->activeView.data());
    return view ? dynamic_cast<CView*>(view->Events()) : nullptr;
}

void CFrameWnd::SetActiveView(CView* view) {
    if (!IsWindow()) return;
    WindowOf(this)->activeView =
        view && view->IsWindow() ? &view->GetSafeHwnd()->Widget() : nullptr;
}

void CFrameWnd::RecalcLayout() {
    if (IsWindow()) WindowOf(this)->LayOut();
}
