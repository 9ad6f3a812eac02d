#include "tx03/clock_model.h"

#include "cortexm/project_keys.h"

namespace {

void ForEachKey(auto& clock, const auto& key) {
    key("CFG_TX03_CLOCK_HIOSC", clock.hiosc, 10'000'000);
    key("CFG_TX03_CLOCK_LOWOSC", clock.lowosc, 32'768);
    key("CFG_TX03_CLOCK_IHOSC", clock.ihosc, 10'000'000);
    key("CFG_TX03_CLOCK_EHOSC", clock.ehosc, 10'000'000);
    key("CFG_TX03_CLOCK_EHCLKIN", clock.ehclkin, 10'000'000);
    key("CFG_TX03_CLOCK_PLLSET", clock.pllset, 4);
    key("CFG_TX03_CLOCK_PLLSEL", clock.pllsel, 0);
    key("CFG_TX03_CLOCK_GEAR", clock.gear, 1);
    key("CFG_TX03_CLOCK_FPSEL0", clock.fpsel0, 1);
    key("CFG_TX03_CLOCK_SYSCK", clock.sysck, 0);
    key("CFG_TX03_CLOCK_FPSEL1", clock.fpsel1, 0);
    key("CFG_TX03_CLOCK_PRCK", clock.prck, 1);  // not a new record's 2: stored files rely on it
    key("CFG_TX03_CLOCK_OSCSEL", clock.oscsel, 0);
}

}  // namespace

ClockGroup ClockGroupOf(int chipNumber) {
    switch (chipNumber) {
        case 330:
        case 361:
        case 364:
            return ClockGroup::Chip330;
        case 36:
        case 366:
        case 369:
            return ClockGroup::Chip366;
        case 380:
            return ClockGroup::Chip380;
        default:
            return ClockGroup::None;
    }
}

void CClock::Read(const XmlNode& element) {
    ForEachKey(*this, KeyReader{element});
}

void CClock::Write(XmlNode& element) const {
    ForEachKey(*this, KeyWriter{element});
}

void CClock::ComputeFrequencies(int chipNumber) {
    const ClockGroup group = ClockGroupOf(chipNumber);
    if (group == ClockGroup::Chip330) {
        ComputeWithLowSpeedClock();
    } else if (group != ClockGroup::None) {
        ComputeWithOscillatorChoice(HalvesPllOutput(chipNumber));
    }
}

void CClock::ComputeWithLowSpeedClock() {
    fosc = hiosc;
    fs = lowosc;
    fc = pllsel == 1 ? MultiplyFrequency(fosc, pllset) : fosc;
    fperiph = fpsel0 == 1 ? DivideFrequency(fc, gear) : fc;
    fsys = sysck == 0 ? DivideFrequency(fc, gear) : fs;
    t0 = fpsel1 == 0 ? DivideFrequency(fperiph, prck) : fs;
}

void CClock::ComputeWithOscillatorChoice(bool halvePllOutput) {
    if (oscsel == 0) fosc = ihosc;
    if (oscsel == 1) fosc = ehosc;
    if (oscsel == 2) fosc = ehclkin;
    fc = fosc;
    if (pllsel == 1) {
        fc = MultiplyFrequency(fc, pllset);
        if (halvePllOutput) fc /= 2;
    }
    fsys = DivideFrequency(fc, gear);
    fperiph = fpsel0 == 1 ? fsys : fc;
    t0 = DivideFrequency(fperiph, prck);
}
