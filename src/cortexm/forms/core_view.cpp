#include "cortexm/forms/core_view.h"

#include "cortexm/core_configs.h"
#include "cortexm/forms/exception_dialog.h"
#include "frame/number_text.h"
#include "frame/resource_module.h"
#include "frame/text.h"
#include "kernel/report.h"
#include "res/resource_ids.h"

using namespace PLEXA;

namespace {

enum Column { kNumberColumn, kTypeColumn, kHandlerColumn };

constexpr struct {
    Column column;
    unsigned heading;
    int width;
} kColumns[] = {
    {kNumberColumn, IDS_EXCEPTION_NUMBER, 50},
    {kTypeColumn, IDS_EXCEPTION_TYPE, 150},
    {kHandlerColumn, IDS_EXCEPTION_HANDLER, 200},
};

}  // namespace

constexpr CRuntimeClass CCortexMCoreView::runtimeClass =
    MakeRuntimeClass<CCortexMCoreView>("CCortexMCoreView");

CCortexMCoreView::CCortexMCoreView() : CZELKpFormView(IDD_CORE) {
    On(BN_CLICKED, IDC_CHK_SYSTICK, [this] { OnSysTickClicked(); });
    On(NM_DBLCLK, IDC_LST_EXCEPTION, [this] { OnExceptionDblClk(); });
}

void CCortexMCoreView::DoDataExchange() {
    DDX_Control(IDC_LST_EXCEPTION, m_exceptions);
    DDX_Control(IDC_ED_PREEMP_BIT, m_preemption.edit);
    DDX_Control(IDC_SP_PREEMP_BIT, m_preemption.spin);
    DDX_Control(IDC_CHK_SYSTICK, m_sysTickUse);
    DDX_Control(IDC_ED_INTNO, m_sysTickNumber);
    DDX_Control(IDC_ED_INTLVL, m_sysTickLevel.edit);
    DDX_Control(IDC_SP_INTLVL, m_sysTickLevel.spin);
    DDX_Control(IDC_CHK_SLEEP, m_sleep);
}

void CCortexMCoreView::SetContext(const FormContext* context) {
    CZELKpFormView::SetContext(context);
    m_category = FindChildAs<CZELKPlexaCortexM>(document->GetSettings(), kCoreCategory);
}

void CCortexMCoreView::OnInitialUpdate() {
    CZELKpFormView::OnInitialUpdate();
    if (!m_columnsMade) InitExceptionColumns();
    SetupControls();
    LoadData();
}

void CCortexMCoreView::InitExceptionColumns() {
    for (int count = m_exceptions.GetColumnCount(); count > 0; --count) {
        m_exceptions.DeleteColumn(0);
    }
    m_exceptions.ModifyStyle(
        0, LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);

    const CZELKpStaticModuleResource resources;
    for (const auto& [column, heading, width] : kColumns) {
        m_exceptions.InsertColumn(column, LoadString(heading), width);
    }
    m_columnsMade = true;
}

void CCortexMCoreView::SetupControls() {
    m_preemption.Apply(FindSpinBox(WithParameter(m_category, kPreemptionKey), kPreemptionKey));
    if (const auto* sleep = FindCheckBox(WithParameter(m_category, kSleepModeKey), kSleepModeKey)) {
        ApplyToButton(&m_sleep, *sleep);
    }
    if (const auto* sysTick =
            FindChildAs<CZELKPlexaSystick>(m_category, CZELKPlexaSystick::kName)) {
        m_sysTickLevel.Apply(FindSpinBox(sysTick, kSysTickLevelKey));
        if (const auto* use = FindCheckBox(sysTick, kSysTickUseKey)) {
            ApplyToButton(&m_sysTickUse, *use);
        }
        m_sysTickNumber.SetWindowText(IntToString(sysTick->isr.interruptNumber));
    }
    ShowExceptions(CoreRecord::DefaultExceptions());
    UpdateControlStates();
}

void CCortexMCoreView::LoadData() {
    const CoreRecord& core = Core();
    m_preemption.edit.SetWindowText(IntToString(static_cast<int>(core.preemptionBits)));
    ShowExceptions(core.exceptions);
    m_sysTickUse.SetCheck(core.sysTickUse);
    m_sysTickLevel.edit.SetWindowText(IntToString(static_cast<int>(core.sysTickLevel)));
    m_sleep.SetCheck(core.sleepMode);
    AnnounceSysTick(core.sysTickUse);
    UpdateControlStates();
}

void CCortexMCoreView::SaveData() {
    CoreRecord& core = Core();
    core.preemptionBits = LeadingDigits<uint32_t>(m_preemption.NumberText());
    int row = 0;
    for (CoreRecord::Exception& entry : core.exceptions) {
        entry.hdr = Trim(m_exceptions.GetItemText(row++, kHandlerColumn));
    }
    core.sysTickUse = m_sysTickUse.GetCheck();
    core.sysTickLevel = LeadingDigits<uint32_t>(m_sysTickLevel.NumberText());
    core.sleepMode = m_sleep.GetCheck();
}

void CCortexMCoreView::UpdateControlStates() {
    m_sysTickLevel.Enable(m_sysTickUse.GetCheck());
}

void CCortexMCoreView::OnSysTickClicked() {
    AnnounceSysTick(m_sysTickUse.GetCheck());
    UpdateControlStates();
}

CCortexMCoreView::CoreRecord& CCortexMCoreView::Core() const {
    return static_cast<CCortexMConfigs*>(document->GetConfigs())->core;
}

void CCortexMCoreView::AnnounceSysTick(bool use) {
    Kernel::ReportToHost(Core().sysTickIsr, use);
}

void CCortexMCoreView::ShowExceptions(const std::vector<CoreRecord::Exception>& exceptions) {
    m_exceptions.DeleteAllItems();
    int row = 0;
    for (const CoreRecord::Exception& entry : exceptions) {
        m_exceptions.InsertItem(row, IntToString(entry.no));
        m_exceptions.SetItemText(row, kTypeColumn, entry.type);
        m_exceptions.SetItemText(row, kHandlerColumn, entry.hdr);
        ++row;
    }
}

void CCortexMCoreView::EditSelectedException() {
    const int row = m_exceptions.GetFirstSelectedItem();
    if (row < 0) return;

    const CZELKpStaticModuleResource resources;
    CCortexMExceptionEdit dialog(this);
    dialog.exception = Core().exceptions.at(row);
    if (dialog.DoModal() != IDOK) return;

    Core().exceptions.at(row) = dialog.exception;
    // Only this cell: `LoadData` would throw away what the user has changed elsewhere on the form.
    m_exceptions.SetItemText(row, kHandlerColumn, dialog.exception.hdr);
}
