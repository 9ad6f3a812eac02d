#include "platform/encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

/// How many bytes at the start of a text that does not convert stand for one "?".
using SkipRule = size_t (*)(std::string_view rest);

size_t OneByte(std::string_view /*rest*/) {
    return 1;
}

size_t OneUtf8Character(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    if (lead < 0xC2 || lead > 0xF4) return 1;
    const size_t announced = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    size_t length = 1;
    while (length < std::min(announced, rest.size()) && (rest[length] & 0xC0) == 0x80) ++length;
    return length;
}

class Converter {
public:
    Converter(const char* from, const char* to) : m_descriptor(iconv_open(to, from)) {
        if (reinterpret_cast<intptr_t>(m_descriptor) == -1) {
            throw std::runtime_error("The C library cannot convert code page 932.");
        }
    }
    ~Converter() { iconv_close(m_descriptor); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string Convert(std::string_view text, SkipRule skip) {
        // The worst case: a half-width kana is one byte in code page 932 and three in UTF-8.
        std::string result(text.size() * 3, '\0');
        char* in = const_cast<char*>(text.data());
        char* out = result.data();
        size_t inLeft = text.size();
        size_t outLeft = result.size();
        while (iconv(m_descriptor, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
            const size_t skipped = skip({in, inLeft});
            in += skipped;
            inLeft -= skipped;
            *out++ = '?';
            --outLeft;
        }
        result.resize(result.size() - outLeft);
        return result;
    }

private:
    iconv_t m_descriptor;
};

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

}  // namespace

std::string Utf8ToCp932(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    static Converter converter("UTF-8", "CP932");
    return converter.Convert(text, OneUtf8Character);
}

std::string Cp932ToUtf8(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    static Converter converter("CP932", "UTF-8");
    return converter.Convert(text, OneByte);
}
