#pragma once

#include "cpu/cortex_m.h"
#include "frame/gui/forms.h"
#include "plexa/apply.h"
#include "plexa/peripheral_categories.h"

/// The form of the core: preemption bits, exception handlers, SysTick and sleep mode.
class CCortexMCoreView : public GUI::CZELKpFormView {
public:
    static const CRuntimeClass runtimeClass;

    CCortexMCoreView();

    void OnInitialUpdate() override;
    void SetContext(const FormContext* context) override;
    void SaveData() override;
    void LoadData() override;
    void SetupControls() override;
    void UpdateControlStates() override;

private:
    using CoreRecord = CPU::Tellan::CZELKCpuCortexM;

    void DoDataExchange() override;
    void OnSysTickClicked();
    void OnExceptionDblClk() { EditSelectedException(); }

    CoreRecord& Core() const;
    void AnnounceSysTick(bool use);
    void InitExceptionColumns();
    void ShowExceptions(const std::vector<CoreRecord::Exception>& exceptions);
    void EditSelectedException();

    const PLEXA::CZELKPlexaCortexM* m_category = nullptr;
    bool m_columnsMade = false;
    CListCtrl m_exceptions;
    PLEXA::SpinEdit m_preemption;
    CButton m_sysTickUse;
    CEdit m_sysTickNumber;
    PLEXA::SpinEdit m_sysTickLevel;
    CButton m_sleep;
};
