// The TX03 document's model, generation and kernel objects.
#include "tx03/tx03_document.h"

#include <algorithm>

#include "cortexm/cpu_plugin.h"
#include "cortexm/generation.h"
#include "kernel/report.h"

namespace {

template <class Object>
void ReportAll(std::vector<Object> copies, bool use) {
    for (Object& object : copies) Kernel::ReportToHost(object, use);
}

}  // namespace

CZELKConfigs* CTX03Document::CreateModel() {
    m_settings = std::make_unique<CTX03Settings>();
    m_configs = std::make_unique<CTX03Configs>(&Settings());
    return GetConfigs();
}

bool CTX03Document::LoadSettings(const char* path) {
    if (!Settings().LoadFile(path)) return false;
    Settings().LoadEtherSettings(path);
    Values().SetSettings(&Settings());
    return true;
}

int CTX03Document::GenerateSources(const char* outputFolder, OutputCallback output) {
    CCortexMDocument::GenerateSources(outputFolder, output);

    const std::string& target = CpuPlugin().Chip().target;
    if (!target.empty() && target != kNoTarget) {
        RunCopyFiles(output, Settings().chip.FindTarget(target).copyFiles, outputFolder);
    }
    if (std::ranges::any_of(Values().sio, &CSio::use)) {
        RunFileLists(Settings().SioCommonDriver(), output, outputFolder);
    }
    for (int channel = 0; channel < std::ssize(Values().ethernet); ++channel) {
        if (!Values().ethernet[channel].use) continue;
        RunFileLists(Settings().ether.EtherDriver(channel), output, outputFolder);
    }
    return 0;
}

void CTX03Document::RegisterSioObjects(int index, bool use) const {
    ReportAll(Settings().SioSemaphores(index), use);
    ReportAll(Settings().SioIsrs(index), use);
}

void CTX03Document::RegisterEtherObjects(int index, bool use) const {
    const CEtherSettings& ether = Settings().ether;
    ReportAll(ether.EtherIsrs(index), use);
    ReportAll(ether.EtherTasks(index), use);
    ReportAll(ether.EtherEventFlags(index), use);
    ReportAll(ether.EtherMailboxes(index), use);
}

void CTX03Document::SetEthernetUse(bool use) {
    std::vector<CEthernet>& channels = Values().ethernet;
    for (CEthernet& channel : channels) channel.use = use;
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        RegisterEtherObjects(channel, channels[channel].use);
    }
}
