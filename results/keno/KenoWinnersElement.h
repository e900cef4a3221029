#pragma once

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
class Image;
class Label;
}  // namespace Engine::UI
namespace Vexlo::Lotto::Data {
class KenoRecentWinnerVO;
}

namespace Vexlo::Lotto::UI {

// One row of the keno winners prompt: what was won where, by whom from where, and the platform.
class KenoWinnersElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<KenoWinnersElement>& fields);

    std::shared_ptr<Engine::SceneObject> CashIcon;
    std::shared_ptr<Engine::SceneObject> TokenIcon;
    std::shared_ptr<Engine::SceneObject> MobileIcon;
    std::shared_ptr<Engine::SceneObject> DesktopIcon;
    std::shared_ptr<Engine::SceneObject> AppIcon;
    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Label> AmountLbl;
    std::shared_ptr<Engine::UI::Label> NameLbl;
    Engine::Color CashColor;
    Engine::Color TokenColor;

    // Puts the row under the parent, unscaled at its origin, and fills it from the winner.
    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<Data::KenoRecentWinnerVO>& winner, bool hasBG);
    const std::shared_ptr<Data::KenoRecentWinnerVO>& DataVO() const { return m_DataVO; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Data::KenoRecentWinnerVO> m_DataVO;
};

}  // namespace Vexlo::Lotto::UI
