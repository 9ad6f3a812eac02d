#pragma once

#include <cstdint>

#include "frame/xml_node_fwd.h"

/// The chips that share a clock tree.
enum class ClockGroup { None, Chip330, Chip366, Chip380 };

ClockGroup ClockGroupOf(int chipNumber);

/// Whether the chip divides its PLL's output by two.
constexpr bool HalvesPllOutput(int chipNumber) {
    return chipNumber == 366;
}

/// The factor is widened with its sign, and the product taken modulo 2^64.
constexpr uint64_t MultiplyFrequency(uint64_t hertz, int32_t factor) {
    return hertz * static_cast<uint64_t>(factor);
}

/// The divisor is widened with its sign. A divisor of 0 gives 0.
constexpr uint64_t DivideFrequency(uint64_t hertz, int32_t divisor) {
    return divisor == 0 ? 0 : hertz / static_cast<uint64_t>(divisor);
}

/// The clock tree of a project. Frequencies are in hertz.
class CClock {
public:
    virtual ~CClock() = default;

    virtual void Reset() { *this = {}; }
    /// The element "Clock" of a project file, which holds the inputs only.
    virtual void Read(const XmlNode& element);
    virtual void Write(XmlNode& element) const;
    /// Changes nothing for a chip of no known group.
    virtual void ComputeFrequencies(int chipNumber);

    /// The high-speed and the low-speed oscillator.
    uint64_t hiosc = 10'000'000;
    uint64_t lowosc = 32'768;
    /// The internal and the external high-speed oscillator, and the external clock input.
    uint64_t ihosc = 10'000'000;
    uint64_t ehosc = 10'000'000;
    uint64_t ehclkin = 10'000'000;
    /// The PLL's multiplier.
    int32_t pllset = 4;
    /// 1: fc is the PLL's output; otherwise the oscillator.
    int32_t pllsel = 0;
    int32_t gear = 1;
    /// 1: fperiph is fc / gear; otherwise fc.
    int32_t fpsel0 = 1;
    /// The prescaler of φT0.
    int32_t prck = 2;
    /// 0: fsys is fc / gear; otherwise fs.
    int32_t sysck = 0;
    /// 0: φT0 is fperiph / prck; otherwise fs.
    int32_t fpsel1 = 0;
    /// 0: ihosc; 1: ehosc; 2: ehclkin.
    int32_t oscsel = 0;

    /// Derived: 0 until `ComputeFrequencies` or a clock page has stored them.
    uint64_t fosc = 0;
    uint64_t fc = 0;
    uint64_t fsys = 0;
    uint64_t fperiph = 0;
    uint64_t t0 = 0;
    uint64_t fs = 0;

private:
    void ComputeWithLowSpeedClock();
    void ComputeWithOscillatorChoice(bool halvePllOutput);
};
