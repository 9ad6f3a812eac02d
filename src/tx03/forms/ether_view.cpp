#include "tx03/forms/ether_view.h"

#include "frame/host_link.h"
#include "res/resource_ids.h"
#include "tx03/setting_keys.h"

using namespace PLEXA;

constexpr CRuntimeClass CEtherView::runtimeClass = MakeRuntimeClass<CEtherView>("CEtherView");

constexpr CEtherView::NumberBinding CEtherView::kNumbers[] = {
    {IDC_ED_INTLVL, IDC_SP_INTLVL, ether_keys::kLevel},
    {IDC_ED_PHYID, IDC_SP_PHYID, ether_keys::kPhyId},
    {IDC_ED_TX_BUFFER, IDC_SP_TX_BUFFER, ether_keys::kTxCount},
    {IDC_ED_RX_BUFFER, IDC_SP_RX_BUFFER, ether_keys::kRxCount},
};

std::array<CEtherView::ListBinding, 3> CEtherView::Lists() {
    return {{
        {m_mii, IDC_CB_MII, ether_keys::kMii},
        {m_phyMode, IDC_CB_PHY_MODE, ether_keys::kPhyMode},
        {m_filter, IDC_CB_FILTER_MODE, ether_keys::kFilter},
    }};
}

CEtherView::CEtherView() : CChannelView(IDD_ETHERNET, kNumbers) {
    On(BN_CLICKED, IDC_CHK_USE, [this] { OnUseClicked(); });
}

void CEtherView::DoDataExchange() {
    DDX_Control(IDC_ED_INTNO, m_interruptNumber);
    BindNumbers();
    for (const auto& [list, id, setting] : Lists()) DDX_Control(id, list);
    DDX_Control(IDC_CHK_USE, m_use);
}

void CEtherView::SetContext(const FormContext* context) {
    CChannelView::SetContext(context);
    m_category = Document().Settings().ether.EtherCategory(Channel());
}

void CEtherView::OnInitialUpdate() {
    CChannelView::OnInitialUpdate();
    SetupControls();
    LoadData();
}

void CEtherView::SetupControls() {
    if (!m_category) return;

    if (const auto* use = FindCheckBox(m_category, ether_keys::kUse)) {
        ApplyToButton(&m_use, *use);
    } else {
        m_use.SetCheck(false);
    }
    if (!m_category->isrs.empty()) {
        m_interruptNumber.SetWindowText(IntToString(m_category->isrs.front().interruptNumber));
    }
    SetupNumbers(m_category);
    for (const auto& [list, id, setting] : Lists()) {
        if (const auto* element = FindComboBox(m_category, setting.key)) {
            FillComboBox(&list, *element);
        }
    }
}

void CEtherView::LoadData() {
    if (const CEthernet* ethernet = EntryAt(Document().Values().ethernet, Channel())) {
        m_use.SetCheck(ethernet->use);
        LoadNumbers(*ethernet);
        for (const auto& [list, id, setting] : Lists()) {
            SelectItemByData(list, FindComboBox(m_category, setting.key), ethernet->*setting.field,
                             ItemDataAsInt);
        }
        Document().RegisterEtherObjects(Channel(), ethernet->use);
    }
    UpdateControlStates();
}

void CEtherView::SaveData() {
    if (CEthernet* ethernet = EntryAt(Document().Values().ethernet, Channel())) {
        SaveNumbers(*ethernet);
        for (const auto& [list, id, setting] : Lists()) {
            const auto* element = FindComboBox(m_category, setting.key);
            if (const auto value = SelectedItemData(list, element, ItemDataAsInt)) {
                ethernet->*setting.field = *value;
            }
        }
    }
    // The buffer counts may have changed, and the network stack sizes its pool by them.
    SendParamRequest(kComponentNetworkStack,
                     {"CFG_BRENN_NETBUF_CNT_ADD", kParamInteger, 0, 1, nullptr, nullptr});
}

void CEtherView::UpdateControlStates() {
    const auto* use = FindCheckBox(m_category, ether_keys::kUse);
    const auto* mii = FindComboBox(m_category, ether_keys::kMii.key);

    bool used = m_use.GetCheck();
    if (used && use && !use->enable) {
        m_use.EnableWindow(false);
        used = false;
    }
    // Only `FillComboBox` enables this list.
    if (!used || (mii && !mii->enable)) m_mii.EnableWindow(false);
    EnableNumbers(used);
    m_phyMode.EnableWindow(used);
    m_filter.EnableWindow(used);
}

void CEtherView::OnUseClicked() {
    Document().RegisterEtherObjects(Channel(), m_use.GetCheck());
    UpdateControlStates();
}
