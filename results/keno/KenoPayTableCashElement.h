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
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// A pay-table row of the cash layout: the match count, the cash amount, a plus sign and the tokens;
// without cash only the tokens, in the cash amount's place.
class KenoPayTableCashElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<KenoPayTableCashElement>& fields);

    std::shared_ptr<Engine::UI::RectTransform> TokenIcon;
    std::shared_ptr<Engine::UI::RectTransform> PlusIcon;
    std::shared_ptr<Engine::SceneObject> BG;
    std::shared_ptr<Engine::UI::Label> MatchNumberLbl;
    std::shared_ptr<Engine::UI::Label> TokenAmountLbl;
    std::shared_ptr<Engine::UI::Label> CashAmountLbl;

    void Init(const std::shared_ptr<Engine::Transform>& parent, int32_t matchNumber, uint64_t tokenAmount,
              uint64_t cashAmount, bool hasBG);
    // Lines the row up behind the rendered cash text; the panel calls it each time it shows the cash
    // layout, once the texts are laid out.
    void OnShown();

    bool IsCashAward() const { return m_IsCashAward; }

private:
    bool m_IsCashAward = false;
};

}  // namespace Vexlo::Lotto::UI
