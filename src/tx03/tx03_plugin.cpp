#include "tx03/tx03_plugin.h"

#include "cortexm/forms/core_view.h"
#include "frame/resource_module.h"
#include "platform/exception.h"
#include "res/resource_ids.h"
#include "tx03/forms/clock_view.h"
#include "tx03/forms/ether_view.h"
#include "tx03/forms/sio_view.h"

std::unique_ptr<CZELKpPluginBase> CreatePlugin() {
    return std::make_unique<CORVTlnCpuTX03>();
}

CORVTlnCpuTX03::CORVTlnCpuTX03() : CORVTlnCpuBase("{3B7D9F15-A2C4-4E68-91B3-C5D7E9F0A1B2}") {
    CORVTlnCpuTX03::CreateDocument();
}

void CORVTlnCpuTX03::Finish() {
    forms.DestroyAllForms();
    FreeLanguageModule();
    delete this;
}

CZELKConfigs* CORVTlnCpuTX03::CreateDocument() {
    m_document = std::make_unique<CTX03Document>();
    document = m_document.get();
    return document->CreateModel();
}

void CORVTlnCpuTX03::DeleteDocument() {
    document = nullptr;
    m_document.reset();
}

bool CORVTlnCpuTX03::CreateForms() {
    CORVTlnCpuBase::CreateForms();
    const CTX03Settings& settings = m_document->Settings();
    const int sioCount = settings.ChannelCount(kSioKind);
    const int etherCount = IsNetworkStackAvailable() ? settings.ChannelCount(kEtherKind) : 0;

    const CZELKpStaticModuleResource resources;
    const auto create = [this](const CRuntimeClass& formClass, const std::string& caption,
                               int image, int channel) {
        const FormContext context{document, channel};
        forms.CreateForm(&context, &formClass, caption.c_str(), image, image);
    };
    const auto createChannels = [&](const CRuntimeClass& formClass, unsigned stem, int image,
                                    int count) {
        for (int channel = 0; channel < count; ++channel) {
            create(formClass, ChannelName(LoadString(stem).c_str(), channel), image, channel);
        }
    };

    try {
        create(CCortexMCoreView::runtimeClass, LoadString(IDS_FORM_CORE), kImageCore, 0);
        create(CClockView::runtimeClass, LoadString(IDS_FORM_CLOCK), kImageClock, 0);
        createChannels(CSioView::runtimeClass, IDS_FORM_SIO, kImageSerial, sioCount);
        createChannels(CEtherView::runtimeClass, IDS_FORM_ETHERNET, kImageEthernet, etherCount);
    } catch (const CException& failure) {
        failure.ReportError();
        return false;
    }
    return true;
}
