#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/data/Value.h"

namespace Tarsil::Data {

// Reads the first complete JSON value of a text into a value tree; whatever follows it is
// ignored. Objects become generic trees (document order, the last of a repeated key counts),
// arrays generic lists, strings texts, true/false bools, null none. Integers become int64, or
// uint64 beyond int64's range, or double beyond uint64's; numbers with a point or an exponent
// become doubles. Bytes that are not UTF-8 read as U+FFFD. Invalid or empty text, or nesting deeper than 512
// levels, gives none (with the reason in `error` when asked).
class JsonReader {
public:
    static Value Parse(std::string_view text, std::string* error = nullptr);
    // The same; a string with spare capacity for the fast reader's look-ahead is read without a copy.
    static Value Parse(const std::string& text, std::string* error = nullptr);
    static Value Parse(const char* text, std::string* error = nullptr) {
        return Parse(std::string_view(text), error);
    }
};

namespace Detail {
// The two readers behind Parse, open to tests that hold them to the same results. The fast one
// gives false, and leaves `out` alone, for a text it leaves to the general one. `room` is how many
// bytes after the text belong to its allocation and may be read (not interpreted).
bool ParseJsonFast(std::string_view text, Value& out, size_t room = 0);
Value ParseJsonGeneral(std::string_view text, std::string* error = nullptr);
}  // namespace Detail

}  // namespace Tarsil::Data
