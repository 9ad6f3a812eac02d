#include "frame/xml_characters.h"

#include <boost/algorithm/string/erase.hpp>
#include <boost/locale/utf.hpp>

namespace utf = boost::locale::utf;

std::optional<size_t> FindNonUtf8(std::string_view text) {
    for (auto next = text.begin(); next != text.end();) {
        const size_t place = next - text.begin();
        const utf::code_point character = utf::utf_traits<char>::decode(next, text.end());
        if (character == utf::illegal || character == utf::incomplete) return place;
    }
    return std::nullopt;
}

std::string WithoutForbiddenCharacters(std::string text) {
    std::erase_if(text,
                  [](unsigned char c) { return c < ' ' && c != '\t' && c != '\n' && c != '\r'; });
    for (const char* character : {"\uFFFE", "\uFFFF"}) boost::erase_all(text, character);
    return text;
}
