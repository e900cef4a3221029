#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Label;
}

namespace Vexlo::Lotto::UI {

// One amount of a match-key column: the amount, "- - - -" for none, or a jackpot icon (the
// power-prize icon in a power-prize column).
class MatchKeyElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<MatchKeyElement>& fields);

    std::shared_ptr<Engine::UI::Label> AmountLbl;
    std::shared_ptr<Engine::SceneObject> Jackpot;
    std::shared_ptr<Engine::SceneObject> PPJackpot;
    Engine::Color TokenColor{1, 1, 1, 1};
    Engine::Color CashColor{1, 1, 1, 1};

    void Init(int32_t amount, const std::shared_ptr<Engine::Transform>& parent, bool isCash, bool isPP);
};

}  // namespace Vexlo::Lotto::UI
