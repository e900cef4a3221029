#pragma once

namespace Engine {

// Encodings an audio clip's bytes may be in.
enum class AudioType {
    UNKNOWN = 0,
    ACC = 1,
    AIFF = 2,
    MPEG = 13,
    OGGVORBIS = 14,
    WAV = 20,
};

}  // namespace Engine
