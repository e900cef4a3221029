#pragma once

#include <stdexcept>
#include <string>

namespace Tarsil::Data {

// A failed read or write of a record: a value that does not convert, a key written twice, a
// read from a helper that holds no tree. It stops the reading of the record at that key.
class SerializationException : public std::runtime_error {
public:
    explicit SerializationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tarsil::Data
