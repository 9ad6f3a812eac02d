#include "frame/gui/property_sheet.h"

namespace GUI {

void CZELKpPropertyPage::SetEnabled(bool enable) {
    m_enabled = enable;
    ApplyEnabled();
}

void CZELKpPropertyPage::EnableChildren(bool enable) {
    for (HWND child : GetChildWindows()) ::EnableWindow(child, enable);
}

bool CZELKpPropertyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_ready = true;
    return true;
}

bool CZELKpPropertyPage::OnSetActive() {
    ApplyEnabled();
    return CPropertyPage::OnSetActive();
}

void CZELKpPropertyPage::ApplyEnabled() {
    EnableChildren(m_enabled);
    if (m_enabled) UpdateControlStates();
}

void CZELKpPropertySheet::SaveData() {
    for (int index = 0; index < GetPageCount(); ++index) Page(index).SaveData();
}

void CZELKpPropertySheet::LoadData() {
    for (int index = 0; index < GetPageCount(); ++index) Page(index).LoadData();
}

void CZELKpPropertySheet::EnableAllPages() {
    for (int index = 0; index < GetPageCount(); ++index) Page(index).SetEnabled(true);
}

void CZELKpPropertySheet::PreSubclassWindow() {
    // So that Tab leads from the form into the sheet and on into the page.
    ModifyStyle(0, WS_EX_CONTROLPARENT | WS_TABSTOP);
}

CZELKpPropertyPage& CZELKpPropertySheet::Page(int index) const {
    return static_cast<CZELKpPropertyPage&>(*GetPage(index));
}

}  // namespace GUI
