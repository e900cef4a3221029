/*
 * Hands out pooled audio elements, plays clips on them inside numbered groups and takes them back
 * when they finish. A play request finds its clip, takes an element from the front of the pool,
 * sets it up and starts it. When the element completes, a handler puts it on a pending list, and
 * the next update cleans it and returns it to the back of the pool. Unique sounds are also kept in
 * a map by clip key, which lets a priority list decide which of them may interrupt another. Groups
 * are created on first use and share the master volume and mute.
 */
#include "framework/audio/AudioManager.h"

#include <stdexcept>

#include "engine/core/EngineReset.h"
#include "engine/core/SceneObject.h"
#include "framework/audio/AudioElement.h"
#include "framework/audio/AudioGroup.h"
#include "framework/core/RunMonitor.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Audio {

int32_t AudioManager::AUDIO_ELEMENT_POOL_MINIMUM_SIZE = 5;
int32_t AudioManager::AUDIO_ELEMENT_POOL_GROWTH_STEP = 10;

namespace {
const Engine::RestoredOnReset s_Restored{AudioManager::AUDIO_ELEMENT_POOL_MINIMUM_SIZE,
                                         AudioManager::AUDIO_ELEMENT_POOL_GROWTH_STEP};

// Set once by the asset layer and kept across engine resets, like the asset manager it reaches.
AudioManager::ClipLookup& Lookup() {
    // A local static is built on first use, so the lookup can be set even while other files'
    // statics are still being initialised.
    static AudioManager::ClipLookup lookup;
    return lookup;
}

std::shared_ptr<Engine::Transform> KeptHolder(const std::string& name,
                                              const std::shared_ptr<Engine::Transform>& parent) {
    auto node = Engine::SceneObject::Create(name);
    node->KeepAcrossSceneLoads();
    node->transform()->SetParent(parent, false);
    return node->transform();
}
}  // namespace

void AudioManager::SetClipLookup(ClipLookup lookup) {
    Lookup() = std::move(lookup);
}

const AudioManager::ClipLookup& AudioManager::GetClipLookup() {
    return Lookup();
}

std::shared_ptr<AudioManager> AudioManager::Create() {
    return Engine::SceneObject::Create("New Object")->AddComponent<AudioManager>();
}

void AudioManager::OnCreate() {
    m_AudioElementPool.clear();
    m_PendingReturningElements.clear();
    m_CurrentlyPlayingUniqueElements.clear();
    SceneObject()->SetName("[AUDIO MANAGER]");
    SceneObject()->KeepAcrossSceneLoads();
    // The holders must exist before the pool grows, because SetManager moves each new element
    // under the pool holder.
    m_PoolHolder = KeptHolder("[AUDIO ELEMENT POOL]", transform());
    m_ActiveHolder = KeptHolder("[ACTIVE AUDIO ELEMENTS]", transform());
    m_Groups.clear();
    m_GroupOrder.clear();
    m_MasterVolume = 1;
    m_IsMasterMuted = false;
    if (!m_UpdateHandle) m_UpdateHandle = DelayedExecution::UpdateHandle::Create("Audio Manager");
    m_UpdateHandle->OnUpdate.Add(this, &AudioManager::HandleUpdate);
}

void AudioManager::DisposeSelf() {
    for (auto& group : m_GroupOrder)
        group->Dispose();
    m_Groups.clear();
    m_GroupOrder.clear();
    m_AudioElementPool.clear();
    m_PendingReturningElements.clear();
    m_CurrentlyPlayingUniqueElements.clear();
    // The handle drives this manager's update and the elements' end-of-pass checks, so disposing
    // it ends both.
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    TBehaviour::DisposeSelf();
}

template <typename F>
void AudioManager::ForEveryElement(F&& f) {
    // Both loops run over copies, so the lists may change during the calls. Pooled elements belong
    // to no group and are not visited; they pick up the current master values when Play refreshes
    // them.
    for (const auto& group : std::vector<std::shared_ptr<AudioGroup>>(m_GroupOrder)) {
        for (const auto& element : std::vector<std::shared_ptr<AudioElement>>(group->ActiveAudioElements()))
            f(*element);
    }
}

void AudioManager::SetMasterVolume(float volume) {
    if (volume == m_MasterVolume) return;
    m_MasterVolume = volume;
    ForEveryElement([](AudioElement& e) { e.RefreshVolume(); });
}

void AudioManager::SetIsMasterMuted(bool isMuted) {
    if (isMuted == m_IsMasterMuted) return;
    m_IsMasterMuted = isMuted;
    ForEveryElement([](AudioElement& e) { e.RefreshMute(); });
}

// An unknown key creates its group, so volume or mute can be set before the first sound plays
// there. The map serves the lookup and the vector keeps the order of creation; both must hold the
// same groups.
std::shared_ptr<AudioGroup> AudioManager::GetGroup(int32_t groupKey) {
    if (auto it = m_Groups.find(groupKey); it != m_Groups.end()) return it->second;
    auto group = Make<AudioGroup>(groupKey);
    m_Groups[groupKey] = group;
    m_GroupOrder.push_back(group);
    return group;
}

void AudioManager::GrowPool() {
    auto self = SharedAs<AudioManager>();
    for (int32_t i = 0; i < AUDIO_ELEMENT_POOL_GROWTH_STEP; ++i) {
        auto element = Engine::SceneObject::Create(AudioElement::DEFAULT_NAME)->AddComponent<AudioElement>();
        // The element needs its manager for the master factors and for the update handle that runs
        // its check.
        element->SetManager(self);
        m_AudioElementPool.push_back(element);
    }
}

std::shared_ptr<AudioElement> AudioManager::GetElement() {
    // With a minimum of 5 and a step of 10, the first request fills the empty pool to 10 and
    // leaves 9. The sixth leaves 4, and the seventh grows the pool to 14 and leaves 13. The cast
    // keeps the comparison signed, so a negative minimum does not turn into a huge number.
    if (static_cast<int64_t>(m_AudioElementPool.size()) < AUDIO_ELEMENT_POOL_MINIMUM_SIZE) GrowPool();
    // Reached when the growth step is zero or negative, or when the minimum is too low to trigger
    // growth.
    if (m_AudioElementPool.empty()) throw std::logic_error("[AudioManager] - the element pool is empty");
    auto element = m_AudioElementPool.front();
    m_AudioElementPool.pop_front();
    return element;
}

std::shared_ptr<AudioElement> AudioManager::Play(const std::string& clipKey, int32_t groupKey, int32_t loops,
                                                 float startTimeSeconds,
                                                 const std::shared_ptr<Engine::Transform>& parent) {
    if (!Lookup()) throw std::logic_error("[AudioManager] - no clip lookup is set to find " + clipKey);
    auto clip = Lookup()(clipKey);
    // A key without a clip returns null before an element leaves the pool or a group is created.
    if (!clip) return nullptr;
    auto element = PlayClip(clip, groupKey, loops, startTimeSeconds, parent);
    element->SetClipKey(clipKey);
    ReportStarted(clipKey, groupKey);
    return element;
}

std::shared_ptr<AudioElement> AudioManager::Play(const std::shared_ptr<Engine::AudioClip>& clip,
                                                 int32_t groupKey, int32_t loops, float startTimeSeconds,
                                                 const std::shared_ptr<Engine::Transform>& parent) {
    auto element = PlayClip(clip, groupKey, loops, startTimeSeconds, parent);
    // This overload accepts a null clip and reports it under an empty name; the overload by key
    // returns null instead.
    ReportStarted(clip ? clip->name() : std::string(), groupKey);
    return element;
}

void AudioManager::ReportStarted(const std::string& clipKey, int32_t groupKey) {
    // The reported mute covers the manager and the group, not the element's own setting.
    Core::RunMonitor::ReportSound(clipKey, groupKey, m_IsMasterMuted || GetGroup(groupKey)->IsMuted());
}

std::shared_ptr<AudioElement> AudioManager::PlayClip(const std::shared_ptr<Engine::AudioClip>& clip,
                                                     int32_t groupKey, int32_t loops, float startTimeSeconds,
                                                     const std::shared_ptr<Engine::Transform>& parent) {
    auto group = GetGroup(groupKey);
    auto element = GetElement();
    element->SetClip(clip);
    element->SetLoops(loops);
    // Everything Play reads is set before it: clip, loops and start time, and the group, whose
    // volume and mute enter the first refresh.
    element->SetGroup(group);
    element->SetParent(parent ? parent : m_ActiveHolder);
    element->SetStartTimeSeconds(startTimeSeconds);
    // Added anew for each play, because the handler removes itself on completion and Clean clears
    // all listeners.
    element->OnAudioComplete.Add(this, &AudioManager::HandleAudioElementComplete);
    element->Play();
    return element;
}

// The list runs from lowest to highest rank. With {"walk", "talk", "alarm"} and a request for
// "talk", a playing "walk" is stopped, while a playing "alarm" refuses the request and returns
// null. A key missing from the list outranks every entry on it, so all of those that are playing
// are stopped.
std::shared_ptr<AudioElement> AudioManager::PlayUnique(const std::string& clipKey, int32_t groupKey,
                                                       int32_t loops, float startTimeSeconds,
                                                       const std::shared_ptr<Engine::Transform>& parent,
                                                       const std::vector<std::string>& priorityOverrides) {
    if (IsPlayingUniquely(clipKey)) return nullptr;

    // Walk the whole list first: a clip of higher rank refuses this one, and then nothing of lower
    // rank may have been stopped on the way.
    std::vector<std::shared_ptr<AudioElement>> outranked;
    bool passed = false;
    for (const std::string& entry : priorityOverrides) {
        if (entry == clipKey) passed = true;
        auto it = m_CurrentlyPlayingUniqueElements.find(entry);
        if (it == m_CurrentlyPlayingUniqueElements.end()) continue;
        if (passed) return nullptr;
        outranked.push_back(it->second);
    }

    // A clip that is not there is a refusal too, and must not leave silence behind either.
    if (!Lookup()) throw std::logic_error("[AudioManager] - no clip lookup is set to find " + clipKey);
    auto clip = Lookup()(clipKey);
    if (!clip) return nullptr;

    // Stop removes the element from the map through its completion handler, which is why the
    // elements were collected in a list of their own and are not stopped while the map is
    // searched.
    for (const auto& element : outranked)
        element->Stop();

    auto element = PlayClip(clip, groupKey, loops, startTimeSeconds, parent);
    // The completion handler finds the map entry by this key, so it must match the key used for
    // the map below.
    element->SetClipKey(clipKey);
    ReportStarted(clipKey, groupKey);
    m_CurrentlyPlayingUniqueElements[clipKey] = element;
    element->OnAudioComplete.Add(this, &AudioManager::HandleUniqueAudioElementComplete);
    return element;
}

void AudioManager::HandleAudioElementComplete(Engine::Object*, const AudioElementEventArgs& args) {
    // Removing the handler first means that a second Stop before the next update cannot queue the
    // element twice, which would put it in the pool twice.
    args.Element->OnAudioComplete.Remove(this, &AudioManager::HandleAudioElementComplete);
    if (IsDisposed()) return;
    m_PendingReturningElements.push_back(args.Element);
}

void AudioManager::HandleUniqueAudioElementComplete(Engine::Object*, const AudioElementEventArgs& args) {
    args.Element->OnAudioComplete.Remove(this, &AudioManager::HandleUniqueAudioElementComplete);
    auto it = m_CurrentlyPlayingUniqueElements.find(args.Element->ClipKey());
    // The entry is erased only if it still points to this element, so a late completion cannot
    // remove another element playing under the same key.
    if (it != m_CurrentlyPlayingUniqueElements.end() && it->second == args.Element)
        m_CurrentlyPlayingUniqueElements.erase(it);
}

void AudioManager::HandleUpdate() {
    if (m_PendingReturningElements.empty()) return;
    // The list is moved out so that completions during the loop land in a fresh one and wait for
    // the next update. A moved-from container has an unspecified state, hence the clear.
    auto returning = std::move(m_PendingReturningElements);
    m_PendingReturningElements.clear();
    for (const auto& element : returning) {
        // Cleaning comes before pooling: it takes the element out of its group and drops its
        // listeners, so the next user starts without them.
        element->Clean();
        m_AudioElementPool.push_back(element);
    }
}

void AudioManager::StopAllAudio() {
    // The copy matters because a completion listener may start a sound in a new group, which
    // appends to m_GroupOrder and could invalidate the iteration.
    for (const auto& group : std::vector<std::shared_ptr<AudioGroup>>(m_GroupOrder))
        group->StopAllAudio();
}

void AudioManager::PauseAllAudio() {
    for (const auto& group : std::vector<std::shared_ptr<AudioGroup>>(m_GroupOrder))
        group->PauseAllAudio();
}

void AudioManager::ResumeAllAudio() {
    for (const auto& group : std::vector<std::shared_ptr<AudioGroup>>(m_GroupOrder))
        group->ResumeAllAudio();
}

void AudioManager::StopAllAudioInGroup(int32_t groupKey) {
    // For a key not used before, this creates an empty group and stops nothing.
    GetGroup(groupKey)->StopAllAudio();
}

void AudioManager::PauseAllAudioInGroup(int32_t groupKey) {
    GetGroup(groupKey)->PauseAllAudio();
}

void AudioManager::ResumeAllAudioInGroup(int32_t groupKey) {
    GetGroup(groupKey)->ResumeAllAudio();
}

void AudioManager::SetGroupVolume(int32_t groupKey, float volume) {
    // The group remembers the value, so it also applies to sounds that join later.
    GetGroup(groupKey)->SetVolume(volume);
}

float AudioManager::GetGroupVolume(int32_t groupKey) {
    return GetGroup(groupKey)->Volume();
}

void AudioManager::SetGroupIsMuted(int32_t groupKey, bool isMuted) {
    auto group = GetGroup(groupKey);
    // Only a real change is reported to the monitor; setting the same state again does nothing.
    if (group->IsMuted() == isMuted) return;
    group->SetIsMuted(isMuted);
    Core::RunMonitor::ReportAudioGroupMuted(groupKey, isMuted);
}

bool AudioManager::GetGroupIsMuted(int32_t groupKey) {
    return GetGroup(groupKey)->IsMuted();
}

}  // namespace Tarsil::Audio
