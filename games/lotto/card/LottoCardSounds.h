#pragma once

#include <string>

namespace Vexlo::Lotto::Cards {

// Where the lotto card screens play their button sounds: the app's audio manager (the sounds are
// in LIBRARY); before the app has one the sounds are skipped.
class LottoCardSounds {
public:
    static constexpr char LIBRARY[] = "LibraryAudioExternalCommon";

    static void Play(const std::string& clipKey);
};

}  // namespace Vexlo::Lotto::Cards
