#pragma once

#include <string>

namespace Vexlo::Lotto {

// The screens' button sounds: each plays once, from its start, in the sound-effect group of the
// app's audio manager, from the audio library the app keeps loaded. Before the app has an audio
// manager (or after it went) the sound is skipped.
class AppSounds {
public:
    AppSounds() = delete;

    // Confirm, continue and ordinary buttons.
    static constexpr char BUTTON[] = "ZMBTN2.wav";
    // Close, back and submit buttons.
    static constexpr char CLOSE[] = "ZMBTN3.wav";

    static void Play(const std::string& clipKey);
};

}  // namespace Vexlo::Lotto
