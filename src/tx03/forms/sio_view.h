#pragma once

#include "frame/gui/masked_edit.h"
#include "tx03/forms/channel_view.h"

/// The form of one serial channel. The values need not have an entry for it; they get one when the
/// form is saved with the channel in use.
class CSioView : public CChannelView<CSio> {
public:
    static const CRuntimeClass runtimeClass;

    CSioView();

    void OnInitialUpdate() override;
    void SetContext(const FormContext* context) override;
    void SaveData() override;
    void LoadData() override;
    void SetupControls() override;
    void UpdateControlStates() override;

private:
    static const NumberBinding kNumbers[];

    void DoDataExchange() override;
    void OnUseClicked();
    void InitSioControls();
    void ShowKernelObjects();

    bool m_setUp = false;
    const PLEXA::CZELKPlexaUart* m_category = nullptr;
    CStatic m_groupBox;
    CButton m_use;
    CEdit m_rxNumber;
    CEdit m_txNumber;
    CEdit m_txSemaphore;
    CEdit m_rxSemaphore;
    CQRXMaskedEdit m_deviceId;
    CButton m_cts;
};
