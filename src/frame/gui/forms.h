// The base of every form, and the list that creates, shows and destroys the forms.
#pragma once

#include <string>
#include <vector>

#include "frame/document_interface.h"
#include "frame/gui/form_hooks.h"
#include "platform/ui/frame_wnd.h"

struct FormContext {
    CZELKpDocument* document = nullptr;
    /// The channel; 0 for a form without one.
    int index = 0;
};

struct FormEntry {
    /// Owned by its window.
    CView* view = nullptr;
    /// In code page 932.
    std::string caption;
    int image = 0;
    int selectedImage = 0;
    int reserved = -1;
};

namespace GUI {

class CZELKpFormManager;

/// Its `OnInitialUpdate` runs when it is created and again each time it is shown.
class CZELKpFormView : public CFormView, public FormHooks {
public:
    using CFormView::CFormView;

    /// Runs once, as soon as the window exists.
    virtual void SetContext(const FormContext* context) { document = context->document; }
    void PostNcDestroy() override;

    CZELKpDocument* document = nullptr;
    CZELKpFormManager* owner = nullptr;
};

/// The shown form has the id of the frame's main pane; a hidden one that id plus 1 plus its index.
class CZELKpFormManager {
public:
    virtual ~CZELKpFormManager() = default;

    /// The new form is hidden and comes last in the list; null when it cannot be created.
    CZELKpFormView* CreateForm(const FormContext* context, const CRuntimeClass* formClass,
                               const char* caption, int image, int selectedImage);
    /// Does nothing for an index outside the list.
    void SelectForm(unsigned index);
    /// Hides the frame's active view, if there is one.
    void HideActiveView();
    /// Called by a form whose window is gone.
    void RemoveForm(CView* view);
    void DestroyAllForms();

    std::vector<FormEntry> entries;
    /// The form that was shown last.
    unsigned current = 0;
    CFrameWnd* frame = nullptr;
};

}  // namespace GUI
