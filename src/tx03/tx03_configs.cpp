#include "tx03/tx03_configs.h"

#include "frame/xml_node.h"

namespace {

constexpr char kClock[] = "Clock";

template <class Channel>
void ReadChannels(const XmlNode& cpu, const char* stem, std::vector<Channel>& channels) {
    for (const auto& [tag, element] : cpu) {
        if (tag != stem) continue;
        Channel& channel = channels.emplace_back();
        // An element without content keeps the values of a new record, not the reader defaults.
        if (!element.empty()) channel.Read(element);
    }
}

template <class Channel>
void WriteChannels(XmlNode& cpu, const char* stem, const std::vector<Channel>& channels) {
    int number = 0;
    for (const Channel& channel : channels) {
        XmlNode& element = AppendChild(cpu, stem);
        SetAttribute(element, "name", ChannelName(stem, number++));
        channel.Write(element);
    }
}

}  // namespace

void CTX03Configs::Reset() {
    CCortexMConfigs::Reset();
    clock.Reset();
    sio.clear();
    ethernet.clear();
}

void CTX03Configs::SetSettings(const CORVTlnCpuSettingsBase* settings) {
    CCortexMConfigs::SetSettings(settings);
    clock = ChipSettings().ClockDefaults();
    for (int channel = 0; channel < ChipSettings().ChannelCount(kSioKind); ++channel) {
        sio.push_back(ChipSettings().SioDefaults(channel));
    }
    AppendEthernetDefaults();
}

void CTX03Configs::ExtendSioTo(int channel) {
    for (int next = static_cast<int>(sio.size()); next <= channel; ++next) {
        sio.push_back(ChipSettings().SioDefaults(next));
    }
}

bool CTX03Configs::ReadPeripherals(const XmlNode& cpu) {
    clock.Read(XmlChildOrEmpty(cpu, kClock));
    ReadChannels(cpu, kSio, sio);
    ReadChannels(cpu, kEthernet, ethernet);
    if (ethernet.empty()) AppendEthernetDefaults();
    return true;
}

bool CTX03Configs::WritePeripherals(XmlNode& cpu) const {
    clock.Write(AppendChild(cpu, kClock));
    WriteChannels(cpu, kSio, sio);
    WriteChannels(cpu, kEthernet, ethernet);
    return true;
}

const CTX03Settings& CTX03Configs::ChipSettings() const {
    return static_cast<const CTX03Settings&>(Settings());
}

void CTX03Configs::AppendEthernetDefaults() {
    for (int channel = 0; channel < ChipSettings().ChannelCount(kEtherKind); ++channel) {
        ethernet.push_back(ChipSettings().EtherDefaults(channel));
    }
}
