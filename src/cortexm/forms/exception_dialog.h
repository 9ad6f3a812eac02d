#pragma once

#include "cpu/cortex_m.h"
#include "frame/gui/dialog.h"
#include "platform/ui/controls.h"

/// Lets the user name the handler of one exception.
class CCortexMExceptionEdit : public GUI::CZELKpDialog {
public:
    explicit CCortexMExceptionEdit(CWnd* owner);

    void SaveData() override;
    void LoadData() override;

    /// Set before `DoModal`, and read back after `IDOK`.
    CPU::Tellan::CZELKCpuCortexM::Exception exception;

private:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;

    CEdit m_number;
    CEdit m_type;
    CEdit m_handler;
};
