#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

// A file's bytes, read as text or kept as bytes.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::vector<uint8_t> bytes) : m_Bytes(std::move(bytes)) {}

    std::string text() const { return std::string(m_Bytes.begin(), m_Bytes.end()); }
    const std::vector<uint8_t>& bytes() const { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

}  // namespace Engine
