#pragma once

#include <memory>
#include <string>

namespace Tarsil::Audio {
class AudioManager;
}

namespace Vexlo::Lotto::Cards {

// Where the lotto card screens play their button sounds: the app's audio manager once one is set
// (the sounds are in LIBRARY); without one the sounds are skipped.
class LottoCardSounds {
public:
    static constexpr char LIBRARY[] = "LibraryAudioExternalCommon";

    static void SetAudioManager(const std::shared_ptr<Tarsil::Audio::AudioManager>& manager);
    static void Play(const std::string& clipKey);

private:
    static std::weak_ptr<Tarsil::Audio::AudioManager> s_Manager;
};

}  // namespace Vexlo::Lotto::Cards
