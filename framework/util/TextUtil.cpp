#include "framework/util/TextUtil.h"

namespace Tarsil::Util {

std::string TextUtil::Shortened(const std::string& text, size_t maxCharacters, std::string_view ellipsis) {
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (characters == maxCharacters) return text.substr(0, at).append(ellipsis);
        ++characters;
    }
    return text;
}

}  // namespace Tarsil::Util
