#pragma once

#include "cortexm/core_settings.h"
#include "tx03/clock_model.h"
#include "tx03/ether_settings.h"

/// The settings description of a TX03 chip. Whatever it lacks keeps the value of a new record.
class CTX03Settings : public CCortexMSettings {
public:
    /// No chip comes near this; it keeps a slip in a count from filling the memory with channels.
    static constexpr int kMaxChannels = 100;

    void Clear() override;
    /// Takes the entry of the plug-in object's chip.
    void Read(const XmlNode& node, PLEXA::CZELKPlexaElement* reader) override;
    /// Loads "Ethernet.plexa" from beside that file. False when the chip has no Ethernet, or the
    /// file is not there or not well-formed.
    bool LoadEtherSettings(const char* path) override;

    /// How many channels of the kind get values and a form.
    int ChannelCount(const std::string& kind) const;
    /// Both are null when there is none.
    const PLEXA::CZELKPlexaCategory* ClockCategory() const;
    const PLEXA::CZELKPlexaUart* SioCategory(int channel) const;

    CClock ClockDefaults() const;
    CSio SioDefaults(int channel) const;
    CEthernet EtherDefaults(int channel) const { return ether.EtherDefaults(channel); }
    /// False, with the limits unchanged, when the clock category has no such Range.
    bool GetClockRange(const std::string& name, int& lower, int& upper) const;
    CPU::CZELKDeviceDriver SioCommonDriver() const;
    std::vector<Kernel::Tellan::CZELKIsr> SioIsrs(int channel) const;
    std::vector<Kernel::Tellan::CZELKSemaphore> SioSemaphores(int channel) const;

    CEtherSettings ether;

private:
    std::unique_ptr<PLEXA::CZELKPlexaElement> CreateSpecialCategory(
        const std::string& name) const override;
};
