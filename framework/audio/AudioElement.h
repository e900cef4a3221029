#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "framework/audio/AudioElementEventArgs.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::Audio {

class AudioGroup;
class AudioManager;

// One pooled player of the audio manager, on a scene object of its own: plays a clip for a number
// of passes, follows the application's pause and resume while it plays, and goes back to the
// manager's pool one frame after it completes. A caller may use an element until OnAudioComplete;
// after that it may be playing another caller's sound.
class AudioElement : public Core::TBehaviour {
public:
    static constexpr const char* DEFAULT_NAME = "[POOLED AUDIO ELEMENT]";

    // The element stopped, by itself or by a call.
    Engine::Event<AudioElementEventArgs> OnAudioComplete;
    // A pass of the clip ended.
    Engine::Event<AudioElementEventArgs> OnTimePlayedIncreased;

    // The asset key of its last play by key (kept when it is later played by clip).
    const std::string& ClipKey() const { return m_ClipKey; }
    void SetClipKey(const std::string& clipKey) { m_ClipKey = clipKey; }
    // Passes completed since the last Play.
    int32_t TimesPlayed() const { return m_TimesPlayed; }
    bool IsPlaying() const;
    bool IsMuted() const { return m_IsMuted; }
    void SetIsMuted(bool isMuted);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    Engine::Vector3 WorldPosition();
    void SetWorldPosition(Engine::Vector3 position);
    Engine::Vector3 LocalPosition();
    void SetLocalPosition(Engine::Vector3 position);
    std::shared_ptr<Engine::Transform> Parent();
    void SetParent(const std::shared_ptr<Engine::Transform>& parent);
    std::shared_ptr<AudioManager> Manager() const { return m_Manager.lock(); }
    // Also moves the element under the manager's pool node.
    void SetManager(const std::shared_ptr<AudioManager>& manager);
    std::shared_ptr<AudioGroup> Group() const { return m_Group; }
    void SetGroup(const std::shared_ptr<AudioGroup>& group);
    // -1 repeats until stopped; N > 0 plays N passes in all; anything else one pass.
    int32_t Loops() const { return m_Loops; }
    void SetLoops(int32_t loops) { m_Loops = loops; }
    float StartTimeSeconds() const { return m_StartTimeSeconds; }
    void SetStartTimeSeconds(float seconds) { m_StartTimeSeconds = seconds; }
    std::shared_ptr<Engine::AudioClip> Clip() const { return m_Clip; }
    void SetClip(const std::shared_ptr<Engine::AudioClip>& clip) { m_Clip = clip; }
    std::shared_ptr<Engine::AudioSource> Source() const { return m_Source; }

    void Play();
    void Pause();
    void Resume();
    void Stop();
    // Resets the element for the pool.
    void Clean();

    // Recompute the source's output from the element's, its group's and the manager's factors.
    void RefreshVolume();
    void RefreshMute();

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

protected:
    void DisposeSelf() override;

private:
    // Which of the application's pause and resume the element waits for: none while it is idle;
    // the pause while it plays; the resume once the application paused it.
    enum class AppWait { None, Pause, Resume };

    void HandleUpdate();
    void SubscribeCheck();
    void UnsubscribeCheck();
    void Raise(const Engine::Event<AudioElementEventArgs>& event);

    std::weak_ptr<AudioManager> m_Manager;  // the manager owns its elements
    std::shared_ptr<AudioGroup> m_Group;
    std::shared_ptr<Engine::AudioSource> m_Source;
    std::shared_ptr<Engine::AudioClip> m_Clip;
    std::string m_ClipKey;
    float m_Volume = 1;
    bool m_IsMuted = false;
    int32_t m_Loops = 0;
    int32_t m_TimesPlayed = 0;
    float m_StartTimeSeconds = 0;
    float m_PauseTime = 0;
    Engine::ListenerToken m_CheckToken = 0;  // the per-frame check on the manager's update handle; 0: none
    AppWait m_AppWait = AppWait::None;
};

}  // namespace Tarsil::Audio
