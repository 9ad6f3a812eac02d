#include "platform/ui/view.h"

#include <QScrollArea>
#include <utility>

#include "platform/resources.h"
#include "platform/ui/qt/template_builder.h"

namespace {

class FormWindow : public ChildWindow<QScrollArea> {
public:
    explicit FormWindow(NativeWindow& parent) : ChildWindow(parent) {
        setFocusPolicy(Qt::NoFocus);
        setWidget(new QWidget(viewport()));
    }

    QWidget& Client() override { return *widget(); }
};

}  // namespace

void CView::PostNcDestroy() {
    delete this;
}

bool CFormView::Create(Style style, const CRect& place, CWnd* parent, unsigned id) {
    const DialogTemplate* dialog = FindDialogTemplate(m_templateId);
    if (!dialog || !parent || !parent->IsWindow()) return false;

    auto* window = new FormWindow(*parent->GetSafeHwnd());
    BuildFromTemplate(*window, *dialog);
    // The border of a view is a sunken edge.
    window->SetStyle(style & WS_BORDER ? style | WS_EX_CLIENTEDGE : style);
    window->SetId(id);
    Attach(window);
    MoveWindow(place);
    ShowWindow(style & WS_VISIBLE ? SW_SHOW : SW_HIDE);
    return true;
}

void CFormView::OnInitialUpdate() {
    if (!std::exchange(m_bound, true)) DoDataExchange();
}
