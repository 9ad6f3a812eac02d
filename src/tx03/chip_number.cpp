#include "tx03/chip_number.h"

#include <boost/regex.hpp>

#include "cortexm/cpu_plugin.h"
#include "frame/number_text.h"

int ChipNumberOf(const std::string& chipName) {
    // Possessive, since backing off cannot make a match, but on a long name would end in Boost's
    // exception for patterns that take too long.
    static const boost::regex pattern(R"(\s*+TMPM(\d++)[A-Z]++\d*+[A-Z]*+\s*+)");
    boost::smatch match;
    if (!boost::regex_match(chipName, match, pattern)) return -1;
    return WholeDecimal<int32_t>(match.str(1)).value_or(-1);
}

int GetChipNumber() {
    return ChipNumberOf(CpuPlugin().Chip().name);
}
