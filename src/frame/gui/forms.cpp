#include "frame/gui/forms.h"

#include <algorithm>

namespace GUI {
namespace {

unsigned HiddenFormId(size_t index) {
    return AFX_IDW_PANE_FIRST + 1 + static_cast<unsigned>(index);
}

}  // namespace

void CZELKpFormView::PostNcDestroy() {
    if (owner) owner->RemoveForm(this);
    CFormView::PostNcDestroy();
}

CZELKpFormView* CZELKpFormManager::CreateForm(const FormContext* context,
                                              const CRuntimeClass* formClass, const char* caption,
                                              int image, int selectedImage) {
    std::unique_ptr<CWnd> object = formClass->CreateObject();
    auto* form = dynamic_cast<CZELKpFormView*>(object.get());
    if (!form || !form->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, {}, frame, AFX_IDW_PANE_FIRST)) {
        return nullptr;
    }
    if (form->GetStyle() & WS_EX_CLIENTEDGE) frame->ModifyStyle(WS_EX_CLIENTEDGE, 0);

    form->owner = this;
    form->SetContext(context);
    form->OnInitialUpdate();
    form->ShowWindow(SW_HIDE);
    form->SetDlgCtrlID(HiddenFormId(entries.size()));
    entries.push_back({form, caption, image, selectedImage});
    // Only now does the window take the form over: an exception above leaves no half-made one.
    std::ignore = object.release();
    return form;
}

void CZELKpFormManager::SelectForm(unsigned index) {
    if (index >= entries.size()) return;
    HideActiveView();

    CView* view = entries[index].view;
    if (!view) return;
    view->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    view->ShowWindow(SW_SHOW);
    view->OnInitialUpdate();
    frame->SetActiveView(view);
    frame->RecalcLayout();
    current = index;
}

void CZELKpFormManager::HideActiveView() {
    if (CView* active = frame ? frame->GetActiveView() : nullptr) {
        active->SetDlgCtrlID(HiddenFormId(current));
        active->ShowWindow(SW_HIDE);
    }
}

void CZELKpFormManager::RemoveForm(CView* view) {
    const auto entry = std::ranges::find(entries, view, &FormEntry::view);
    if (entry == entries.end()) return;
    const auto removed = static_cast<size_t>(entry - entries.begin());
    entries.erase(entry);

    if (removed < current) {
        --current;
    } else if (removed == current) {
        current = 0;
    }
    for (size_t index = removed; index < entries.size(); ++index) {
        CView* moved = entries[index].view;
        if (moved && moved->GetDlgCtrlID() != AFX_IDW_PANE_FIRST) {
            moved->SetDlgCtrlID(HiddenFormId(index));
        }
    }
}

void CZELKpFormManager::DestroyAllForms() {
    // Each form takes its own entry out of the list.
    while (!entries.empty()) entries.front().view->DestroyWindow();
}

}  // namespace GUI
