#include "tx03/ether_settings.h"

#include "platform/exception.h"
#include "tx03/setting_keys.h"

using namespace PLEXA;
using namespace Kernel::Tellan;

void CEtherSettings::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    try {
        ReadConfigurations(node);
    } catch (const CException& failure) {
        failure.ReportError();
    } catch (const std::exception&) {
        // A description counts as far as it could be read.
    }
}

std::unique_ptr<CZELKPlexaElement> CEtherSettings::CreateSpecialCategory(
    const std::string& name) const {
    return name.starts_with(kEthernet) ? std::make_unique<CZELKPlexaEther>() : nullptr;
}

const CZELKPlexaEther* CEtherSettings::EtherCategory(int channel) const {
    return FindChildAs<CZELKPlexaEther>(this, ChannelName(kEthernet, channel));
}

CEthernet CEtherSettings::EtherDefaults(int channel) const {
    using namespace ether_keys;
    CEthernet record;
    record.name = ChannelName(kEthernet, channel);
    const CZELKPlexaEther* category = EtherCategory(channel);

    if (const auto* use = FindCheckBox(category, kUse)) record.use = use->checked;
    for (const auto& [key, field] : {kLevel, kPhyId, kTxCount, kRxCount}) {
        if (const auto* spin = FindSpinBox(category, key)) record.*field = spin->pos;
    }
    for (const auto& [key, field] : {kMii, kPhyMode, kFilter}) {
        const auto* combo = FindComboBox(category, key);
        if (const auto* item = combo ? combo->ItemAt(combo->selectedindex) : nullptr) {
            record.*field = ItemDataAsInt(*item);
        }
    }
    return record;
}

CPU::CZELKDeviceDriver CEtherSettings::EtherDriver(int channel) const {
    return CopyOf(EtherCategory(channel), &CZELKPlexaEther::driver);
}

std::vector<CZELKIsr> CEtherSettings::EtherIsrs(int channel) const {
    return CopyOf(EtherCategory(channel), &CZELKPlexaEther::isrs);
}

std::vector<CZELKTask> CEtherSettings::EtherTasks(int channel) const {
    return CopyOf(EtherCategory(channel), &CZELKPlexaEther::tasks);
}

std::vector<CZELKEventFlag> CEtherSettings::EtherEventFlags(int channel) const {
    return CopyOf(EtherCategory(channel), &CZELKPlexaEther::eventFlags);
}

std::vector<CZELKMailbox> CEtherSettings::EtherMailboxes(int channel) const {
    return CopyOf(EtherCategory(channel), &CZELKPlexaEther::mailboxes);
}
