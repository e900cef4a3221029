/*
 * Holds a list of elements and passes volume, mute, stop, pause and resume on to them. Elements
 * enter and leave through AudioElement::SetGroup, which keeps both sides in step.
 */
#include "framework/audio/AudioGroup.h"

#include <algorithm>

#include "framework/audio/AudioElement.h"

namespace Tarsil::Audio {

void AudioGroup::SetVolume(float volume) {
    if (volume == m_Volume) return;
    m_Volume = volume;
    ForEachElement([](AudioElement& e) { e.RefreshVolume(); });
}

void AudioGroup::SetIsMuted(bool isMuted) {
    if (isMuted == m_IsMuted) return;
    m_IsMuted = isMuted;
    ForEachElement([](AudioElement& e) { e.RefreshMute(); });
}

void AudioGroup::AddElement(const std::shared_ptr<AudioElement>& element) {
    m_ActiveAudioElements.push_back(element);
}

void AudioGroup::RemoveElement(const std::shared_ptr<AudioElement>& element) {
    auto it = std::find(m_ActiveAudioElements.begin(), m_ActiveAudioElements.end(), element);
    // An element that is not in the group is ignored.
    if (it != m_ActiveAudioElements.end()) m_ActiveAudioElements.erase(it);
}

template <typename F>
void AudioGroup::ForEachElement(F&& f) {
    // The saved count shuts out newcomers, the second bound keeps the index valid if the list
    // shrinks, and the local pointer keeps the element alive during the call.
    const size_t count = m_ActiveAudioElements.size();
    for (size_t i = 0; i < count && i < m_ActiveAudioElements.size(); ++i) {
        const std::shared_ptr<AudioElement> element = m_ActiveAudioElements[i];
        f(*element);
    }
}

void AudioGroup::StopAllAudio() {
    ForEachElement([](AudioElement& e) { e.Stop(); });
}

void AudioGroup::PauseAllAudio() {
    ForEachElement([](AudioElement& e) { e.Pause(); });
}

void AudioGroup::ResumeAllAudio() {
    ForEachElement([](AudioElement& e) { e.Resume(); });
}

void AudioGroup::DisposeSelf() {
    // Elements and group hold shared pointers to each other; clearing the list breaks that cycle.
    m_ActiveAudioElements.clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Audio
