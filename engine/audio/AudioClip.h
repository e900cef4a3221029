#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioType.h"
#include "engine/core/Object.h"

namespace Engine {

// An audio clip: the encoded sound and how it is to be played. Nothing is played, so the clip
// keeps its bytes and settings for the audio sources and for tests. Its channels, sample rate and
// length are read from the header of its bytes (WAV, AIFF and Ogg Vorbis); a clip whose header
// cannot be read, or whose format has none to read (MPEG), has no length.
class AudioClip : public Object {
public:
    AudioClip(std::vector<uint8_t> data, AudioType type, bool threeD, bool stream, bool compressed);

    const std::vector<uint8_t>& data() const { return m_Data; }
    AudioType type() const { return m_Type; }
    bool threeD() const { return m_ThreeD; }
    bool stream() const { return m_Stream; }
    bool compressed() const { return m_Compressed; }
    const std::string& name() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }

    // Seconds of sound; 0 when the header gave none.
    float length() const { return m_Length; }
    // Sample frames (one sample of every channel).
    uint64_t samples() const { return m_Samples; }
    int channels() const { return m_Channels; }
    // Sample frames per second.
    int frequency() const { return m_Frequency; }

private:
    void ReadHeader();

    std::vector<uint8_t> m_Data;
    AudioType m_Type;
    bool m_ThreeD;
    bool m_Stream;
    bool m_Compressed;
    std::string m_Name;
    float m_Length = 0;
    uint64_t m_Samples = 0;
    int m_Channels = 0;
    int m_Frequency = 0;
};

}  // namespace Engine
