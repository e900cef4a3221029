/*
 * Plays a clip through one engine audio source and finds the end of each pass by polling it. Play
 * and Resume hook a check to the manager's per-frame update, Pause and Stop unhook it, and the
 * check either rewinds for another pass or calls Stop. Stop raises the completion event, on which
 * the manager queues the element; Clean later resets it for the pool. Volume and mute are
 * recomputed from element, group and manager whenever one of them changes.
 */
#include "framework/audio/AudioElement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioGroup.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Audio {

void AudioElement::OnCreate() {
    m_Source = SceneObject()->AddComponent<Engine::AudioSource>();
    m_Source->SetPlayOnAwake(false);
    m_Volume = 1;
    m_IsMuted = false;
    SceneObject()->SetName(DEFAULT_NAME);
    SceneObject()->KeepAcrossSceneLoads();
}

bool AudioElement::IsPlaying() const {
    return m_Source && m_Source->isPlaying();
}

void AudioElement::SetIsMuted(bool isMuted) {
    m_IsMuted = isMuted;
    RefreshMute();
}

void AudioElement::SetVolume(float volume) {
    m_Volume = volume;
    RefreshVolume();
}

void AudioElement::RefreshVolume() {
    if (!m_Source) return;
    float volume = m_Volume;
    if (m_Group) volume *= m_Group->Volume();
    if (auto manager = Manager()) volume *= manager->MasterVolume();
    m_Source->SetVolume(volume);
}

void AudioElement::RefreshMute() {
    if (!m_Source) return;
    // Any one of the three mutes is enough, so unmuting the element leaves it silent while its
    // group or the manager is muted.
    bool muted = m_IsMuted || (m_Group && m_Group->IsMuted());
    if (auto manager = Manager()) muted = muted || manager->IsMasterMuted();
    m_Source->SetMute(muted);
}

Engine::Vector3 AudioElement::WorldPosition() {
    return transform()->position();
}

void AudioElement::SetWorldPosition(Engine::Vector3 position) {
    transform()->SetPosition(position);
}

Engine::Vector3 AudioElement::LocalPosition() {
    return transform()->localPosition();
}

void AudioElement::SetLocalPosition(Engine::Vector3 position) {
    transform()->SetLocalPosition(position);
}

std::shared_ptr<Engine::Transform> AudioElement::Parent() {
    return transform()->parent();
}

void AudioElement::SetParent(const std::shared_ptr<Engine::Transform>& parent) {
    transform()->SetParent(parent);
}

void AudioElement::SetManager(const std::shared_ptr<AudioManager>& manager) {
    m_Manager = manager;
    if (manager) SetParent(manager->AudioElementPoolHolder());
}

void AudioElement::SetGroup(const std::shared_ptr<AudioGroup>& group) {
    // Joining the same group again would list the element twice, since the group does not check
    // for duplicates.
    if (group == m_Group) return;
    auto self = SharedAs<AudioElement>();
    if (m_Group) m_Group->RemoveElement(self);
    m_Group = group;
    if (m_Group) m_Group->AddElement(self);
}

void AudioElement::Play() {
    if (m_Clip) SceneObject()->SetName(m_Clip->name());
    m_Source->SetClip(m_Clip);
    RefreshVolume();
    RefreshMute();

    m_TimesPlayed = 0;
    m_Source->SetTime(0);
    m_Source->Play();
    // The start offset applies to the first pass only; later passes are rewound to 0 by
    // HandleUpdate.
    if (m_StartTimeSeconds > 0) m_Source->SetTime(m_StartTimeSeconds);

    SubscribeCheck();
    // From here on an application pause will pause this element.
    m_AppWait = AppWait::Pause;
}

void AudioElement::Pause() {
    // The check takes a source that is not playing for a finished pass, so it must be off while
    // the element is paused.
    UnsubscribeCheck();
    m_PauseTime = m_Source ? m_Source->time() : 0;
    if (m_Source) m_Source->Pause();
}

void AudioElement::Resume() {
    if (m_Source) {
        m_Source->SetTime(m_PauseTime);
        m_Source->Play();
    }
    SubscribeCheck();
}

void AudioElement::Stop() {
    if (m_Source) m_Source->Stop();
    UnsubscribeCheck();
    m_AppWait = AppWait::None;
    // Raised last, when the check is gone and the state is idle, because listeners may act on the
    // element at once.
    Raise(OnAudioComplete);
}

void AudioElement::Clean() {
    m_AppWait = AppWait::None;
    // Leaving the group first keeps its volume and mute out of the refreshes below. Loops and
    // start time are not reset here; the manager sets both before each play.
    SetGroup(nullptr);
    OnAudioComplete.Clear();
    OnTimePlayedIncreased.Clear();
    if (m_Source) m_Source->SetClip(nullptr);
    m_Clip.reset();
    SetVolume(1);
    SetIsMuted(false);
    // A new sound on this element resumes from its own start, never from the last one's pause.
    m_PauseTime = 0;
    if (auto manager = Manager()) SetParent(manager->AudioElementPoolHolder());
    SceneObject()->SetName(DEFAULT_NAME);
    SetWorldPosition(Engine::Vector3(0, 0, 0));
}

void AudioElement::HandleUpdate() {
    if (m_Source->isPlaying()) return;
    ++m_TimesPlayed;
    Raise(OnTimePlayedIncreased);
    // With m_Loops at 3, the ends of passes 1 and 2 restart the clip, and at the third 3 < 3 fails
    // and the element stops. With 0 it stops after the first.
    if (m_Loops == -1 || (m_Loops > 0 && m_TimesPlayed < m_Loops)) {
        m_Source->SetTime(0);
        m_Source->Play();
        return;
    }
    Stop();
}

void AudioElement::SubscribeCheck() {
    // Playing again while the check is on keeps the one subscription; a second would count passes
    // twice.
    if (m_CheckToken) return;
    auto manager = Manager();
    // Without the manager's update handle nothing polls the source, and the element does not
    // complete by itself.
    if (!manager || !manager->UpdateHandle()) return;
    m_CheckToken = manager->UpdateHandle()->OnUpdate.Add(this, [this] { HandleUpdate(); });
}

void AudioElement::UnsubscribeCheck() {
    if (!m_CheckToken) return;
    if (auto manager = Manager(); manager && manager->UpdateHandle())
        manager->UpdateHandle()->OnUpdate.Remove(m_CheckToken);
    m_CheckToken = 0;
}

// Only this callback sets the Resume state, so the application's return restarts just those
// elements that its pause had halted.
void AudioElement::OnApplicationPause(bool paused) {
    if (paused && m_AppWait == AppWait::Pause) {
        m_AppWait = AppWait::Resume;
        Pause();
    } else if (!paused && m_AppWait == AppWait::Resume) {
        m_AppWait = AppWait::Pause;
        Resume();
    }
}

void AudioElement::Raise(const Engine::Event<AudioElementEventArgs>& event) {
    if (!event.HasListeners()) return;
    event.Invoke(this, AudioElementEventArgs{SharedAs<AudioElement>()});
}

void AudioElement::DisposeSelf() {
    // This needs the manager, so it comes before that reference is dropped. The source is stopped
    // directly below, so disposal raises no completion event.
    UnsubscribeCheck();
    m_Clip.reset();
    OnAudioComplete.Clear();
    OnTimePlayedIncreased.Clear();
    m_AppWait = AppWait::None;
    if (m_Source) {
        m_Source->Stop();
        m_Source->SetClip(nullptr);
    }
    m_Source.reset();
    m_Group.reset();
    m_Manager.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::Audio
