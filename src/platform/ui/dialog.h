#pragma once

#include "platform/ui/wnd.h"

/// A modal dialog on a template.
class CDialog : public CWnd {
public:
    CDialog(unsigned templateId, CWnd* parent);

    /// Answers `IDOK` or `IDCANCEL`, and -1 when the template is not found. The window exists only
    /// during the call.
    int DoModal();

    /// Turns Enter into OK and Escape into Cancel.
    bool PreTranslateMessage(const MSG& input) override;

protected:
    /// Binds the member controls. True leaves the focus on the first tab stop.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

private:
    void EndDialog(unsigned result);

    unsigned m_templateId;
    CWnd* m_parent;
};
