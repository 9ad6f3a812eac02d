#pragma once

#include <array>

#include "tx03/forms/channel_view.h"

/// The form of one Ethernet channel. The values need not have an entry for it. Whether the channel
/// is in use is the network stack's decision: the hidden use box only mirrors it.
class CEtherView : public CChannelView<CEthernet> {
public:
    static const CRuntimeClass runtimeClass;

    CEtherView();

    void OnInitialUpdate() override;
    void SetContext(const FormContext* context) override;
    void SaveData() override;
    void LoadData() override;
    void SetupControls() override;
    void UpdateControlStates() override;

private:
    struct ListBinding {
        CComboBox& list;
        unsigned id;
        PLEXA::Setting<CEthernet> setting;
    };

    static const NumberBinding kNumbers[];
    std::array<ListBinding, 3> Lists();

    void DoDataExchange() override;
    void OnUseClicked();

    const PLEXA::CZELKPlexaEther* m_category = nullptr;
    CButton m_use;
    CEdit m_interruptNumber;
    CComboBox m_mii;
    CComboBox m_phyMode;
    CComboBox m_filter;
};
