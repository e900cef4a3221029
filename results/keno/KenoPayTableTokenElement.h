#pragma once

#include <cstdint>
#include <memory>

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

// A pay-table row that pays tokens only: the match count and the tokens it wins.
class KenoPayTableTokenElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<KenoPayTableTokenElement>& fields);

    std::shared_ptr<Engine::SceneObject> BG;
    // A background for the last row; optional.
    std::shared_ptr<Engine::SceneObject> CornerBG;
    std::shared_ptr<Engine::UI::Label> MatchNumberLbl;
    std::shared_ptr<Engine::UI::Label> PayAmountLbl;

    void Init(const std::shared_ptr<Engine::Transform>& parent, int32_t matchNumber, uint64_t payAmount,
              bool hasBG, bool isFinal);
};

}  // namespace Vexlo::Lotto::UI
