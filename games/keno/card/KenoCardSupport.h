#pragma once

#include <memory>
#include <string>

namespace Vexlo::Keno {

class IKenoController;

// What the keno card's parts share: the app's keno clock (a part given a clock of its own uses
// that one), the copy of a key and the card's button sounds.
class KenoCardSupport {
public:
    KenoCardSupport() = delete;

    static constexpr char BUTTON_SOUND[] = "ZMBTN2.wav";
    static constexpr char SUBMIT_SOUND[] = "ZMBTN3.wav";

    static std::shared_ptr<IKenoController> AppClock();
    static std::string Copy(const std::string& key);
    static void PlaySound(const std::string& clip);
};

}  // namespace Vexlo::Keno
