#include "cortexm/forms/exception_dialog.h"

#include "frame/number_text.h"
#include "frame/text.h"
#include "res/resource_ids.h"

CCortexMExceptionEdit::CCortexMExceptionEdit(CWnd* owner) : CZELKpDialog(IDD_EXCEPTION, owner) {}

void CCortexMExceptionEdit::DoDataExchange() {
    DDX_Control(IDC_ED_INTNO, m_number);
    DDX_Control(IDC_ED_EXCEPTION_TYPE, m_type);
    DDX_Control(IDC_ED_EXCEPTION_HANDLER, m_handler);
}

bool CCortexMExceptionEdit::OnInitDialog() {
    CZELKpDialog::OnInitDialog();
    SetupControls();
    LoadData();
    return true;
}

void CCortexMExceptionEdit::LoadData() {
    m_number.SetWindowText(IntToString(exception.no));
    m_type.SetWindowTextUtf8(exception.type);
    m_handler.SetWindowTextUtf8(exception.hdr);
    UpdateControlStates();
}

void CCortexMExceptionEdit::SaveData() {
    exception.hdr = TrimUtf8(m_handler.GetWindowTextUtf8());
}

void CCortexMExceptionEdit::OnOK() {
    SaveData();
    CZELKpDialog::OnOK();
}
