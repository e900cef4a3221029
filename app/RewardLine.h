#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Vexlo::Lotto::Data {
class RewardErrorDataVO;
}
namespace Vexlo::Lotto::UI {
class RewardErrorController;
}

namespace Vexlo::Run {

// The reward screen's header is a picture: the header text of its record never shows on it (the
// label under the picture carries the message). A player told about a header, by a promo for one,
// reads why it is missing once per screen.
class RewardLine : public Engine::Object {
public:
    // Looks for a new reward screen after a frame.
    void AfterFrame();

    // "reward: ... \"Welcome Back!\" / \"A gift for you\" ..." for a record with a header text; empty
    // without one.
    static std::string Describe(const Lotto::Data::RewardErrorDataVO& record);

private:
    std::weak_ptr<Lotto::UI::RewardErrorController> m_Seen;
};

}  // namespace Vexlo::Run
