#include "accounts/prompts/EmailAddressCheck.h"

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>

namespace Vexlo::Lotto::UI {

namespace {

constexpr char PATTERN[] =
    R"(^[\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3}))$)";

// Compiled once; a matcher is made per check, so checks do not share state.
const icu::RegexPattern* Pattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parse;
        std::unique_ptr<icu::RegexPattern> p(
            icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(PATTERN), 0, parse, status));
        if (U_FAILURE(status)) p.reset();
        return p;
    }();
    return pattern.get();
}

}  // namespace

bool EmailAddressCheck::IsEmailAddress(const std::string& text) {
    const icu::RegexPattern* pattern = Pattern();
    if (!pattern || text.empty()) return false;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    // No address is longer; a longer text never reaches the pattern, whose backtracking runs deep.
    if (static_cast<size_t>(input.countChar32()) > MAX_LENGTH) return false;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    if (U_FAILURE(status)) return false;
    const bool matched = matcher->matches(status);
    return U_SUCCESS(status) && matched;
}

std::string EmailAddressCheck::Trim(const std::string& text) {
    // White space of every script, as the platform's trim takes it.
    const auto isSpace = [](UChar32 c) { return u_isUWhiteSpace(c) != 0; };
    int32_t begin = 0;
    const int32_t length = static_cast<int32_t>(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    while (begin < length) {
        int32_t next = begin;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || !isSpace(c)) break;
        begin = next;
    }
    int32_t end = length;
    while (end > begin) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, begin, previous, c);
        if (c < 0 || !isSpace(c)) break;
        end = previous;
    }
    return text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

}  // namespace Vexlo::Lotto::UI
