/*
 * Simulates playback without any per-frame update: the position is worked out on demand as the
 * stored offset plus the real time since the last start. Position only reports that a pass has
 * ended, while Settle stores that result, so methods that depend on the playing state call Settle
 * first. Playing and paused are never both set.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    m_Playing = false;
    m_Paused = false;
    m_Offset = 0;
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
}

// Fixes the position under the old rule before switching. If a 2-second clip has looped for 5
// seconds, the offset becomes 1; without the new start time, turning looping off would see 5
// seconds elapsed and end at once.
void AudioSource::SetLoop(bool loop) {
    Settle();
    if (m_Playing) {
        bool ended = false;
        m_Offset = Position(ended);
        m_StartedAt = Time::realtimeSinceStartup();
    }
    m_Loop = loop;
}

double AudioSource::Length() const {
    return m_Clip ? static_cast<double>(m_Clip->length()) : 0.0;
}

double AudioSource::Position(bool& ended) const {
    ended = false;
    if (!m_Playing) return m_Offset;
    const double length = Length();
    const double p = m_Offset + (Time::realtimeSinceStartup() - m_StartedAt);
    // A clip of zero length stays at 0, as fmod by zero gives no usable position.
    if (m_Loop) return length > 0 ? std::fmod(p, length) : 0.0;
    if (p >= length) {
        ended = true;
        return 0.0;
    }
    return p;
}

void AudioSource::Settle() {
    bool ended = false;
    Position(ended);
    if (!ended) return;
    m_Playing = false;
    m_Offset = 0;
}

bool AudioSource::isPlaying() const {
    bool ended = false;
    Position(ended);
    return m_Playing && !ended;
}

float AudioSource::time() const {
    bool ended = false;
    return static_cast<float>(Position(ended));
}

void AudioSource::SetTime(float seconds) {
    if (!m_Clip) return;
    Settle();
    m_Offset = std::clamp(static_cast<double>(seconds), 0.0, Length());
    m_StartedAt = Time::realtimeSinceStartup();
}

// Settling first lets a finished source start again from 0, while one still playing carries on
// undisturbed.
void AudioSource::Play() {
    if (!m_Clip) return;
    Settle();
    if (m_Playing) return;
    m_Playing = true;
    m_Paused = false;
    m_StartedAt = Time::realtimeSinceStartup();
}

void AudioSource::Pause() {
    Settle();
    if (!m_Playing) return;
    bool ended = false;
    // Read before m_Playing is cleared, since Position then returns only the old offset.
    m_Offset = Position(ended);
    m_Playing = false;
    m_Paused = true;
}

void AudioSource::UnPause() {
    if (!m_Paused) return;
    Play();
}

void AudioSource::Stop() {
    m_Playing = false;
    m_Paused = false;
    m_Offset = 0;
}

void AudioSource::OnBegin() {
    if (m_PlayOnAwake && m_Clip) Play();
}

}  // namespace Engine
