#pragma once

namespace Vexlo::Lotto::Data {

// Keys of the tutorial flags.
class TutorialConstants {
public:
    TutorialConstants() = delete;

    // 7-of-15 and 7-of-25 scratch card help.
    static constexpr char TUTORIAL_SCRATCH_CARD_7_15[] = "TutorialScratchCard7of15";
    static constexpr char TUTORIAL_SCRATCH_CARD_3_6[] = "TutorialScratchCard3of6";
    static constexpr char TUTORIAL_LOTTO_CARD_COACHING[] = "TUTORIAL_LOTTO_CARD_COACHING";
    static constexpr char TUTORIAL_KENO_CARD_COACHING[] = "TUTORIAL_KENO_CARD_COACHING";
};

}  // namespace Vexlo::Lotto::Data
