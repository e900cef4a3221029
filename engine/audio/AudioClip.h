#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioType.h"
#include "engine/core/Object.h"

namespace Engine {

// An audio clip: the encoded sound and how it is to be played. Nothing is played, so the clip
// keeps its bytes and settings for the audio sources and for tests.
class AudioClip : public Object {
public:
    AudioClip(std::vector<uint8_t> data, AudioType type, bool threeD, bool stream, bool compressed)
        : m_Data(std::move(data)),
          m_Type(type),
          m_ThreeD(threeD),
          m_Stream(stream),
          m_Compressed(compressed) {}

    const std::vector<uint8_t>& data() const { return m_Data; }
    AudioType type() const { return m_Type; }
    bool threeD() const { return m_ThreeD; }
    bool stream() const { return m_Stream; }
    bool compressed() const { return m_Compressed; }
    const std::string& name() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }

private:
    std::vector<uint8_t> m_Data;
    AudioType m_Type;
    bool m_ThreeD;
    bool m_Stream;
    bool m_Compressed;
    std::string m_Name;
};

}  // namespace Engine
