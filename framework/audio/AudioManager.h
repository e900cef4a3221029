#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioElementEventArgs.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Tarsil::Audio {

class AudioElement;
class AudioGroup;

// All sound of the app plays through the one audio manager: a caller names a clip by its asset key
// (or hands over a clip), a numbered group, a loop count and optionally a scene parent, and gets a
// pooled element that plays it. A group's volume and mute multiply with the element's own and with
// the manager's master volume and mute. A unique play refuses a clip that already plays uniquely
// and stops or yields to other unique clips by a priority list.
class AudioManager : public Core::TBehaviour {
public:
    // Fewer idle elements than this when one is taken: the pool grows first, by the step.
    static int32_t AUDIO_ELEMENT_POOL_MINIMUM_SIZE;
    static int32_t AUDIO_ELEMENT_POOL_GROWTH_STEP;

    // How clips are found by asset key: the asset layer sets it (the managed clip of the loaded
    // libraries). A key that no loaded library holds fails there.
    using ClipLookup = std::function<std::shared_ptr<Engine::AudioClip>(const std::string& clipKey)>;
    static void SetClipLookup(ClipLookup lookup);
    static const ClipLookup& GetClipLookup();

    // A new scene object with a manager on it.
    static std::shared_ptr<AudioManager> Create();

    std::shared_ptr<Engine::Transform> AudioElementPoolHolder() const { return m_PoolHolder; }
    std::shared_ptr<Engine::Transform> AudioElementActiveHolder() const { return m_ActiveHolder; }
    std::shared_ptr<DelayedExecution::UpdateHandle> UpdateHandle() const { return m_UpdateHandle; }

    float MasterVolume() const { return m_MasterVolume; }
    void SetMasterVolume(float volume);
    bool IsMasterMuted() const { return m_IsMasterMuted; }
    void SetIsMasterMuted(bool isMuted);

    // None when the clip of the key is none. Each clip that starts is reported to whoever watches
    // the run (RunMonitor), by its key.
    std::shared_ptr<AudioElement> Play(const std::string& clipKey, int32_t groupKey, int32_t loops,
                                       float startTimeSeconds,
                                       const std::shared_ptr<Engine::Transform>& parent = nullptr);
    std::shared_ptr<AudioElement> Play(const std::shared_ptr<Engine::AudioClip>& clip, int32_t groupKey,
                                       int32_t loops, float startTimeSeconds,
                                       const std::shared_ptr<Engine::Transform>& parent = nullptr);
    // Plays the clip of the key unless it already plays uniquely or a clip listed after it in
    // priorityOverrides plays uniquely; those listed before it are stopped. The refusal is decided
    // before anything is stopped. None when the clip is not played.
    std::shared_ptr<AudioElement> PlayUnique(const std::string& clipKey, int32_t groupKey, int32_t loops,
                                             float startTimeSeconds,
                                             const std::shared_ptr<Engine::Transform>& parent = nullptr,
                                             const std::vector<std::string>& priorityOverrides = {});
    // Whether an element plays the clip key uniquely now.
    bool IsPlayingUniquely(const std::string& clipKey) const {
        return m_CurrentlyPlayingUniqueElements.count(clipKey) != 0;
    }

    // Over every group, in the order the groups were made.
    void StopAllAudio();
    void PauseAllAudio();
    void ResumeAllAudio();
    // A group that does not exist yet is made.
    void StopAllAudioInGroup(int32_t groupKey);
    void PauseAllAudioInGroup(int32_t groupKey);
    void ResumeAllAudioInGroup(int32_t groupKey);
    void SetGroupVolume(int32_t groupKey, float volume);
    float GetGroupVolume(int32_t groupKey);
    // A change is reported to whoever watches the run (RunMonitor).
    void SetGroupIsMuted(int32_t groupKey, bool isMuted);
    bool GetGroupIsMuted(int32_t groupKey);

    // The groups, in the order they were made.
    const std::vector<std::shared_ptr<AudioGroup>>& Groups() const { return m_GroupOrder; }

    void OnCreate() override;

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<AudioGroup> GetGroup(int32_t groupKey);
    std::shared_ptr<AudioElement> PlayClip(const std::shared_ptr<Engine::AudioClip>& clip, int32_t groupKey,
                                           int32_t loops, float startTimeSeconds,
                                           const std::shared_ptr<Engine::Transform>& parent);
    // Tells whoever watches the run that a clip started, and whether it is heard.
    void ReportStarted(const std::string& clipKey, int32_t groupKey);
    std::shared_ptr<AudioElement> GetElement();
    void GrowPool();
    void HandleAudioElementComplete(Engine::Object* sender, const AudioElementEventArgs& args);
    void HandleUniqueAudioElementComplete(Engine::Object* sender, const AudioElementEventArgs& args);
    void HandleUpdate();
    template <typename F>
    void ForEveryElement(F&& f);

    std::deque<std::shared_ptr<AudioElement>> m_AudioElementPool;
    std::vector<std::shared_ptr<AudioElement>> m_PendingReturningElements;
    std::map<std::string, std::shared_ptr<AudioElement>> m_CurrentlyPlayingUniqueElements;
    std::map<int32_t, std::shared_ptr<AudioGroup>> m_Groups;
    std::vector<std::shared_ptr<AudioGroup>> m_GroupOrder;
    std::shared_ptr<Engine::Transform> m_PoolHolder;
    std::shared_ptr<Engine::Transform> m_ActiveHolder;
    float m_MasterVolume = 1;
    bool m_IsMasterMuted = false;
    std::shared_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
};

}  // namespace Tarsil::Audio
