#pragma once

#include "plexa/peripheral_categories.h"
#include "plexa/settings.h"
#include "tx03/channels.h"

/// The description in "Ethernet.plexa". The lookups answer copies; for a channel without a
/// category, a new record's values, an empty driver or an empty list.
class CEtherSettings : public PLEXA::CZELKPlexaSettings {
public:
    void Read(const XmlNode& node, PLEXA::CZELKPlexaElement* reader) override;

    /// Null when there is none.
    const PLEXA::CZELKPlexaEther* EtherCategory(int channel) const;

    CEthernet EtherDefaults(int channel) const;
    CPU::CZELKDeviceDriver EtherDriver(int channel) const;
    std::vector<Kernel::Tellan::CZELKIsr> EtherIsrs(int channel) const;
    std::vector<Kernel::Tellan::CZELKTask> EtherTasks(int channel) const;
    std::vector<Kernel::Tellan::CZELKEventFlag> EtherEventFlags(int channel) const;
    std::vector<Kernel::Tellan::CZELKMailbox> EtherMailboxes(int channel) const;

private:
    std::unique_ptr<PLEXA::CZELKPlexaElement> CreateSpecialCategory(
        const std::string& name) const override;
};
