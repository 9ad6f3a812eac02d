#include "tx03/forms/clock_view.h"

#include "frame/resource_module.h"
#include "res/resource_ids.h"
#include "tx03/chip_number.h"

constexpr CRuntimeClass CClockView::runtimeClass = MakeRuntimeClass<CClockView>("CClockView");

CClockView::CClockView() : CZELKpFormView(IDD_CLOCK) {}

void CClockView::DoDataExchange() {
    DDX_Control(IDC_SHEET_PLACE, m_sheetPlace);
}

void CClockView::OnInitialUpdate() {
    CZELKpFormView::OnInitialUpdate();
    if (!m_sheetBuilt) BuildSheet();
    SetupControls();
    LoadData();
}

void CClockView::BuildSheet() {
    const ClockGroup group = ClockGroupOf(GetChipNumber());
    if (group == ClockGroup::Chip330) m_sheet.AddPage(&m_page330);
    if (group == ClockGroup::Chip366) m_sheet.AddPage(&m_page366);
    if (group == ClockGroup::Chip380) m_sheet.AddPage(&m_page380);

    const CZELKpStaticModuleResource resources;
    m_sheet.Create(this, WS_CHILD | WS_VISIBLE);
    CRect place = m_sheetPlace.GetWindowRect();
    place.left -= 7;
    m_sheet.MoveWindow(place);
    m_sheetBuilt = true;
}

void CClockView::SetupControls() {
    static_cast<CTX03Document*>(document)->Values().clock.ComputeFrequencies(GetChipNumber());
}

void CClockView::LoadData() {
    m_sheet.LoadData();
    UpdateControlStates();
}

void CClockView::SaveData() {
    m_sheet.SaveData();
}

void CClockView::UpdateControlStates() {
    m_sheet.EnableWindow(true);
    m_sheet.EnableAllPages();
}
