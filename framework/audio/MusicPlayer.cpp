/*
 * Holds one endless element of the audio manager and hooks its completion event, so that a stop
 * from elsewhere leads back into PlayTrack with the stored key. Stops made here unhook that event
 * first, which is what tells them apart from foreign ones. The fade is a tween on the element's
 * own volume, and it must end before another track takes its place.
 */
#include "framework/audio/MusicPlayer.h"

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioElement.h"
#include "framework/audio/AudioManager.h"

namespace Tarsil::Audio {

MusicPlayer::MusicPlayer(std::shared_ptr<AudioManager> audioManager, int32_t group)
    : m_AudioManager(std::move(audioManager)), m_AudioGroup(group) {}

std::shared_ptr<AudioElement> MusicPlayer::PlayTrack(const std::string& key, float fadeInTime,
                                                     Engine::Tweening::Ease ease) {
    if (m_ActiveTrack) {
        // Unhooked first, so that this stop does not start the old track again.
        m_ActiveTrack->OnAudioComplete.Remove(this, &MusicPlayer::HandleActiveTrackComplete);
        m_ActiveTrack->Stop();
        m_ActiveTrack.reset();
    }
    EndFade();
    // Stored before the manager is asked, so the key stays even when nothing plays.
    m_ActiveTrackKey = key;

    m_ActiveTrack = m_AudioManager->Play(key, m_AudioGroup, -1, 0, nullptr);
    if (!m_ActiveTrack) return nullptr;
    auto track = m_ActiveTrack;
    track->OnAudioComplete.Add(this, &MusicPlayer::HandleActiveTrackComplete);

    // A fade time of zero or less leaves the volume alone and reports completion at once.
    if (fadeInTime > 0) {
        track->SetVolume(0);
        std::weak_ptr<MusicPlayer> weak = SharedAs<MusicPlayer>();
        // Holds the player weakly, and reads 0 once player or track is gone.
        auto read = [weak]() -> float {
            auto self = weak.lock();
            return self && self->m_ActiveTrack ? self->m_ActiveTrack->Volume() : 0.0f;
        };
        auto write = Engine::Bound(this, [this](float volume) {
            if (m_ActiveTrack) m_ActiveTrack->SetVolume(volume);
        });
        m_Fade = Engine::Tweening::Tweens::To<float>(read, write, 1.0f, fadeInTime);
        m_Fade->SetEase(ease);
        m_Fade->SetTarget(SharedAs<MusicPlayer>());
        m_Fade->OnComplete(Engine::Bound(this, [this] {
            m_Fade.reset();
            OnActiveMusicFadeInComplete.Invoke(this);
        }));
    } else {
        OnActiveMusicFadeInComplete.Invoke(this);
    }
    return track;
}

void MusicPlayer::StopActiveTrack() {
    EndFade();
    if (!m_ActiveTrack) return;
    // The member is emptied before Stop, so listeners run by the stop find no active track.
    auto track = std::move(m_ActiveTrack);
    track->OnAudioComplete.Remove(this, &MusicPlayer::HandleActiveTrackComplete);
    track->Stop();
}

void MusicPlayer::HandleActiveTrackComplete(Engine::Object*, const AudioElementEventArgs& args) {
    // Music never ends by itself: something stopped it, so it starts again.
    args.Element->OnAudioComplete.Remove(this, &MusicPlayer::HandleActiveTrackComplete);
    StopActiveTrack();
    // Restarting without a fade raises OnActiveMusicFadeInComplete again if an element starts.
    PlayTrack(m_ActiveTrackKey, 0, Engine::Tweening::Ease::Linear);
}

void MusicPlayer::EndFade() {
    if (m_Fade) m_Fade->Kill();
    m_Fade.reset();
}

void MusicPlayer::DisposeSelf() {
    EndFade();
    // Unhooked, so a later stop of the track cannot call into the disposed player.
    if (m_ActiveTrack) m_ActiveTrack->OnAudioComplete.Remove(this, &MusicPlayer::HandleActiveTrackComplete);
    m_ActiveTrack.reset();
    m_AudioManager.reset();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Audio
