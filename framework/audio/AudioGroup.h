#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::Audio {

class AudioElement;

// A numbered group of playing elements whose volume and mute apply on top of each element's own.
class AudioGroup : public Core::TAbstractDisposable {
public:
    explicit AudioGroup(int32_t groupKey) : m_GroupKey(groupKey) {}

    int32_t GroupKey() const { return m_GroupKey; }
    float Volume() const { return m_Volume; }
    // A new value refreshes the volume of every element of the group.
    void SetVolume(float volume);
    bool IsMuted() const { return m_IsMuted; }
    void SetIsMuted(bool isMuted);

    // The elements assigned to the group, in the order they joined.
    const std::vector<std::shared_ptr<AudioElement>>& ActiveAudioElements() const {
        return m_ActiveAudioElements;
    }
    void AddElement(const std::shared_ptr<AudioElement>& element);
    void RemoveElement(const std::shared_ptr<AudioElement>& element);

    // Each runs over the elements the group held when it began: an element that joins while they
    // run (a track restarted because it was stopped) is left alone.
    void StopAllAudio();
    void PauseAllAudio();
    void ResumeAllAudio();

protected:
    void DisposeSelf() override;

private:
    template <typename F>
    void ForEachElement(F&& f);

    int32_t m_GroupKey;
    float m_Volume = 1;
    bool m_IsMuted = false;
    std::vector<std::shared_ptr<AudioElement>> m_ActiveAudioElements;
};

}  // namespace Tarsil::Audio
