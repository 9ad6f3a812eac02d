#include "tx03/tx03_settings.h"

#include <algorithm>

#include "cortexm/cpu_plugin.h"
#include "frame/native_path.h"
#include "frame/paths.h"
#include "frame/xml_node.h"
#include "platform/files.h"
#include "tx03/setting_keys.h"

using namespace PLEXA;

namespace {

constexpr char kSioCommon[] = "SIO-COMMON";

/// The data of the last checked button, or 0; but without the group's parameter the field stays.
void TakeRadioGroup(const CZELKPlexaCategory* category, CClock& clock,
                    std::initializer_list<clock_keys::Choice> buttons) {
    const auto& [firstKey, field] = *buttons.begin();
    if (!FindChild(category, firstKey.symbol)) return;
    clock.*field = 0;
    for (const clock_keys::Choice& button : buttons) {
        const auto* element = FindRadioButton(category, button.key);
        if (element && element->checked) clock.*field = ElementDataToInt(*element);
    }
}

}  // namespace

void CTX03Settings::Clear() {
    ether.Clear();
    CCortexMSettings::Clear();
}

void CTX03Settings::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    try {
        chip.Clear();
        const XmlNode* chips = FindXmlChild(node, "chips");
        if (!chips) return;
        if (!ReadChip(CpuPlugin().Chip().name, *chips)) chip.SetDefaults();
        ReadSections(node);
    } catch (const std::exception&) {
        // A description counts as far as it could be read.
    }
}

std::unique_ptr<CZELKPlexaElement> CTX03Settings::CreateSpecialCategory(
    const std::string& name) const {
    if (name == kSioCommon) return std::make_unique<CZELKPlexaUartCommon>();
    if (name.starts_with(kSio)) return std::make_unique<CZELKPlexaUart>();
    return CCortexMSettings::CreateSpecialCategory(name);
}

bool CTX03Settings::LoadEtherSettings(const char* path) {
    if (PeripheralCount(kEtherKind) < 1) return false;
    const std::string file = GetParentDirectory(path) + "\\Ethernet.plexa";
    return FileExists(NativePath(file)) && ether.LoadFile(file.c_str());
}

int CTX03Settings::ChannelCount(const std::string& kind) const {
    return std::clamp(PeripheralCount(kind), 0, kMaxChannels);
}

const CZELKPlexaCategory* CTX03Settings::ClockCategory() const {
    const CZELKPlexaElement* child = FindChild(this, clock_keys::kCategory);
    return child ? child->AsCategory() : nullptr;
}

const CZELKPlexaUart* CTX03Settings::SioCategory(int channel) const {
    return FindChildAs<CZELKPlexaUart>(this, ChannelName(kSio, channel));
}

CClock CTX03Settings::ClockDefaults() const {
    using namespace clock_keys;
    CClock clock;
    const CZELKPlexaCategory* category = ClockCategory();
    if (!category) return clock;

    for (const auto& [key, field] : {kHiosc, kLowosc, kEhosc, kEhclkin}) {
        if (const auto* spin = FindSpinBox(category, key)) clock.*field = spin->pos;
    }
    for (const auto& [key, field] : {kPllset, kGear, kPrck}) {
        const auto* combo = FindComboBox(category, key);
        if (const auto* item = combo ? combo->ItemAt(combo->selectedindex) : nullptr) {
            clock.*field = ItemDataToInt(*item);
        }
    }
    TakeRadioGroup(category, clock, {kPllselOsc, kPllselPll});
    TakeRadioGroup(category, clock, {kFpsel0Fc, kFpsel0Fgear});
    TakeRadioGroup(category, clock, {kSysckFc, kSysckFs});
    TakeRadioGroup(category, clock, {kFpsel1Fpsel0, kFpsel1Fs});
    TakeRadioGroup(category, clock, {kOscselIhosc, kOscselEhosc, kOscselClkin});

    int lower = 0;
    int upper = 0;
    GetClockRange(kIhoscRange, lower, upper);
    clock.ihosc = upper;
    return clock;
}

CSio CTX03Settings::SioDefaults(int channel) const {
    using namespace sio_keys;
    CSio sio;
    if (channel < 0 || channel >= PeripheralCount(kSioKind)) return sio;
    const CZELKPlexaUart* category = SioCategory(channel);

    if (const auto* deviceId = FindChild(category, kDeviceId)) sio.deviceId = deviceId->data;
    for (const auto& [key, field] : {kLevel, kTxSize, kRxSize, kXoff, kXon}) {
        if (const auto* spin = FindSpinBox(category, key)) sio.*field = spin->pos;
    }
    if (const auto* cts = FindCheckBox(category, kCts)) sio.ctsUse = cts->checked;
    return sio;
}

bool CTX03Settings::GetClockRange(const std::string& name, int& lower, int& upper) const {
    const CZELKPlexaElement* element = FindControl(this, clock_keys::kCategory, name);
    const CZELKPlexaRange* range = element ? element->AsRange() : nullptr;
    if (!range) return false;
    lower = range->lower;
    upper = range->upper;
    return true;
}

CPU::CZELKDeviceDriver CTX03Settings::SioCommonDriver() const {
    return CopyOf(FindChildAs<CZELKPlexaUartCommon>(this, kSioCommon),
                  &CZELKPlexaUartCommon::driver);
}

std::vector<Kernel::Tellan::CZELKIsr> CTX03Settings::SioIsrs(int channel) const {
    return CopyOf(SioCategory(channel), &CZELKPlexaUart::isrs);
}

std::vector<Kernel::Tellan::CZELKSemaphore> CTX03Settings::SioSemaphores(int channel) const {
    return CopyOf(SioCategory(channel), &CZELKPlexaUart::semaphores);
}
