#include "tx03/forms/sio_view.h"

#include "frame/resource_module.h"
#include "frame/text.h"
#include "res/resource_ids.h"
#include "tx03/setting_keys.h"

using namespace PLEXA;

constexpr CRuntimeClass CSioView::runtimeClass = MakeRuntimeClass<CSioView>("CSioView");

constexpr CSioView::NumberBinding CSioView::kNumbers[] = {
    {IDC_ED_INTLVL, IDC_SP_INTLVL, sio_keys::kLevel},
    {IDC_ED_BUFSZ_TX, IDC_SP_BUFSZ_TX, sio_keys::kTxSize},
    {IDC_ED_BUFSZ_RX, IDC_SP_BUFSZ_RX, sio_keys::kRxSize},
    {IDC_ED_XOFF_LVL, IDC_SP_XOFF_LVL, sio_keys::kXoff},
    {IDC_ED_XON_LVL, IDC_SP_XON_LVL, sio_keys::kXon},
};

CSioView::CSioView() : CChannelView(IDD_SIO, kNumbers) {
    On(BN_CLICKED, IDC_CHK_USE, [this] { OnUseClicked(); });
}

void CSioView::DoDataExchange() {
    DDX_Control(IDC_CHK_USE, m_use);
    DDX_Control(IDC_ED_INTNO_RX, m_rxNumber);
    DDX_Control(IDC_ED_INTNO_TX, m_txNumber);
    DDX_Control(IDC_ED_SEMID_TX, m_txSemaphore);
    DDX_Control(IDC_ED_SEMID_RX, m_rxSemaphore);
    DDX_Control(IDC_ED_DEVID, m_deviceId);
    BindNumbers();
    DDX_Control(IDC_CHK_HARDFLOW, m_cts);
    DDX_Control(IDC_GRP_SIO, m_groupBox);
}

void CSioView::SetContext(const FormContext* context) {
    CChannelView::SetContext(context);
    m_category = Document().Settings().SioCategory(Channel());
}

void CSioView::OnInitialUpdate() {
    CChannelView::OnInitialUpdate();
    if (!m_setUp) InitSioControls();
    SetupControls();
    m_setUp = true;
    LoadData();
}

void CSioView::InitSioControls() {
    m_deviceId.validCharacters =
        U"-_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const CZELKpStaticModuleResource resources;
    m_groupBox.SetWindowText(LoadString(IDS_FORM_SIO) + IntToString(Channel()));
}

void CSioView::SetupControls() {
    m_use.SetCheck(false);
    if (!m_category) return;

    ShowKernelObjects();
    const CZELKPlexaElement* deviceId = FindChild(m_category, sio_keys::kDeviceId);
    m_deviceId.SetWindowTextUtf8(deviceId ? deviceId->data : ChannelName("DID_UART", Channel()));
    SetupNumbers(m_category);
    if (const auto* cts = FindCheckBox(m_category, sio_keys::kCts)) ApplyToButton(&m_cts, *cts);
}

void CSioView::ShowKernelObjects() {
    for (const Kernel::Tellan::CZELKIsr& isr : m_category->isrs) {
        if (isr.name == "rx") m_rxNumber.SetWindowText(IntToString(isr.interruptNumber));
        if (isr.name == "tx") m_txNumber.SetWindowText(IntToString(isr.interruptNumber));
    }
    for (const Kernel::Tellan::CZELKSemaphore& semaphore : m_category->semaphores) {
        if (semaphore.name == "rx") m_rxSemaphore.SetWindowTextUtf8(semaphore.id);
        if (semaphore.name == "tx") m_txSemaphore.SetWindowTextUtf8(semaphore.id);
    }
}

void CSioView::LoadData() {
    if (const CSio* sio = EntryAt(Document().Values().sio, Channel())) {
        m_use.SetCheck(sio->use);
        m_deviceId.SetWindowTextUtf8(sio->deviceId);
        LoadNumbers(*sio);
        m_cts.SetCheck(sio->ctsUse);
        Document().RegisterSioObjects(Channel(), sio->use);
    }
    UpdateControlStates();
}

void CSioView::SaveData() {
    if (m_use.GetCheck()) Document().Values().ExtendSioTo(Channel());
    CSio* sio = EntryAt(Document().Values().sio, Channel());
    if (!sio) return;
    sio->use = m_use.GetCheck();
    sio->deviceId = Trim(m_deviceId.GetWindowTextUtf8());
    SaveNumbers(*sio);
    sio->ctsUse = m_cts.GetCheck();
}

void CSioView::UpdateControlStates() {
    const bool used = m_use.GetCheck();
    const auto* cts = FindCheckBox(m_category, sio_keys::kCts);
    m_deviceId.EnableWindow(used);
    EnableNumbers(used);
    m_cts.EnableWindow(used && (!cts || cts->enable));
}

void CSioView::OnUseClicked() {
    Document().RegisterSioObjects(Channel(), m_use.GetCheck());
    UpdateControlStates();
}
