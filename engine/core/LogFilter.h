#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// What every log line goes through before it is kept, echoed or handed to a sink: a log is shared in
// bug reports, so it carries neither secrets nor the player's ids, and a text from outside (a field of
// a file, an answer of a server) cannot make a line of any length.
class LogFilter {
public:
    static constexpr const char* MASK = "***";
    // The longest line of a text (up to a line break) that the log keeps whole; of a longer one it
    // keeps the start and the last LINE_TAIL_CHARS. A text of many lines ends after about
    // MAX_TEXT_CHARS.
    static constexpr size_t MAX_LINE_CHARS = 600;
    static constexpr size_t LINE_TAIL_CHARS = 200;
    static constexpr size_t MAX_TEXT_CHARS = 4000;

    // Whether a key names a secret: "password", "passwd", "ticket" or "secret" anywhere in it, "token"
    // at its end, "authorization" or "fbBusinessId" whole; in any case.
    static bool IsSecretKey(std::string_view key);
    // Whether a key names one of the player's ids: "gmt", "email", "cookie" or "uuid" anywhere in it,
    // "emh", "fbId" or "fullName" whole; in any case. In a URL's query (after "?" or "&") the short
    // names "e" and "em" of launch links count too.
    static bool IsPlayerKey(std::string_view key, bool inQuery = false);

    // The text with the value of every secret or player key masked, in the forms key=value (queries,
    // form fields, one per line) and "key": value (JSON), and every e-mail address masked, also one
    // whose "@" is written "%40". A value "true" or "false" is a flag and is kept. A percent-encoded
    // run (a link inside a parameter) is decoded and masked as a text of its own, down to four levels
    // of encoding, and what that masks is masked in the run as it stands. A text without any comes
    // back as it is.
    static std::string Mask(std::string_view text);
    // The text with the middle of each long line left out and the whole ended after MAX_TEXT_CHARS,
    // each cut marked with the number of bytes it left out; never inside a UTF-8 character.
    static std::string Cut(std::string_view text);
    // Both: what the log keeps of a text.
    static std::string ForLog(std::string_view text);
};

}  // namespace Engine
