#include "platform/console.h"

#include <cstdio>

#include "platform/encoding.h"

void WriteConsoleLine(std::string_view text) {
    const std::string line = Cp932ToUtf8(text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}
