#pragma once

#include <cstddef>
#include <string>

namespace Vexlo::Lotto::UI {

// The local checks of the account prompts.
class EmailAddressCheck {
public:
    static constexpr size_t MAX_LENGTH = 254;

    // Whether the whole text is an e-mail address: runs of word characters (letters, digits, marks
    // and connector punctuation of every script) and !#$%&'*+-/=?^_`{|}~ joined by single dots, "@",
    // then dotted labels of word characters and hyphens ending in 2 to 4 ASCII letters, or four
    // dotted groups of 1 to 3 digits.
    static bool IsEmailAddress(const std::string& text);
    // The text without white space at either end.
    static std::string Trim(const std::string& text);
};

}  // namespace Vexlo::Lotto::UI
