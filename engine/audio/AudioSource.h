#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

// Plays an audio clip on a scene object. Nothing is heard: the source keeps what it was told
// (clip, volume, mute, loop) and follows the frame clock, so that what plays, where in the clip and
// whether a pass has ended can be read at any time. Playback runs on real time (the time scale
// does not slow it) from the frame after the one in which it started; a pass ends once the clip's
// length has passed, and then a looping source starts over while any other stops and rewinds.
// A clip without a length ends as soon as it starts, unless it loops.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip() const { return m_Clip; }
    // A new clip stops the source and rewinds it.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return m_Volume; }
    // Clamped to 0 .. 1.
    void SetVolume(float volume);
    bool mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop);
    // Whether the source starts its clip when its object begins; on by default.
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }

    bool isPlaying() const;
    // The playback position in seconds, within the clip.
    float time() const;
    // Moves the playback position, clamped to the clip; ignored without a clip.
    void SetTime(float seconds);

    // Plays from the current position.
    void Play();
    // Holds the position; UnPause goes on from it.
    void Pause();
    void UnPause();
    // Stops and rewinds.
    void Stop();
    bool isPaused() const { return m_Paused; }

    void OnBegin() override;

private:
    double Length() const;
    // The position now, and whether a source that does not loop has come to the end of its clip.
    double Position(bool& ended) const;
    // Takes in a pass that ended since the last call.
    void Settle();

    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1;
    bool m_Mute = false;
    bool m_Loop = false;
    bool m_PlayOnAwake = true;
    bool m_Playing = false;
    bool m_Paused = false;
    double m_Offset = 0;     // the position when playback last started, or where it stands
    double m_StartedAt = 0;  // real time when playback last started
};

}  // namespace Engine
