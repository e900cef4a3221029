#pragma once

#include <string>

#include "framework/data/Value.h"

namespace Tarsil::Data {

// Writes a value as compact JSON: no white space, keys in tree order; texts with \" \\ \b \f \n
// \r \t and every other character outside printable ASCII as \u and four lower-case hex digits
// (UTF-16 units, so a character beyond the BMP is a surrogate pair); floating point in the
// shortest form that reads back to the same value; a date and time as its general text form in
// quotes. NaN and infinities, which JSON cannot hold, are written as null.
class JsonWriter {
public:
    static std::string Write(const Value& value);
    static void Write(const Value& value, std::string& out);
    static void WriteString(std::string_view text, std::string& out);
};

}  // namespace Tarsil::Data
