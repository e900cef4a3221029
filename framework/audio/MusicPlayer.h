#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "framework/audio/AudioElementEventArgs.h"
#include "framework/core/TAbstractDisposable.h"

namespace Engine::Tweening {
class Tween;
}

namespace Tarsil::Audio {

class AudioElement;
class AudioManager;

// Keeps one music track playing in one group of the audio manager. Starting a track replaces the
// one that plays; a track repeats until it is replaced, and when something else stops it (a stop
// of its group, say) the same track starts again at once, from its beginning. A start can fade the
// track in; the fade ends with the track it was started for.
class MusicPlayer : public Core::TAbstractDisposable {
public:
    MusicPlayer(std::shared_ptr<AudioManager> audioManager, int32_t group);

    Engine::Event<> OnActiveMusicFadeInComplete;

    // The element of the new track, or none when the manager plays nothing.
    std::shared_ptr<AudioElement> PlayTrack(const std::string& key, float fadeInTime,
                                            Engine::Tweening::Ease ease);
    // Stops the active track; its key stays, so that it can be started again.
    void StopActiveTrack();

    std::shared_ptr<AudioElement> ActiveTrack() const { return m_ActiveTrack; }
    const std::string& ActiveTrackKey() const { return m_ActiveTrackKey; }

protected:
    // The playing track goes on playing.
    void DisposeSelf() override;

private:
    void HandleActiveTrackComplete(Engine::Object* sender, const AudioElementEventArgs& args);
    void EndFade();

    std::shared_ptr<AudioManager> m_AudioManager;
    int32_t m_AudioGroup;
    std::shared_ptr<AudioElement> m_ActiveTrack;
    std::string m_ActiveTrackKey;
    std::shared_ptr<Engine::Tweening::Tween> m_Fade;
};

}  // namespace Tarsil::Audio
