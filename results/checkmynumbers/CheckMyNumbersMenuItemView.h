#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RawImage;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersMenuItemData;
class ScrollerData;

// One tile of the menu's carousel: the wide tile image, a button over it and, for the power-prize
// game, its jackpot. A tap marks the item selected.
class CheckMyNumbersMenuItemView : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<CheckMyNumbersMenuItemView>& fields);

    std::shared_ptr<Engine::UI::RawImage> m_Background;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_Button;
    std::shared_ptr<Engine::UI::Label> m_VevazEdedeTotal;

    void OnCreate() override;
    // Shows the pair's image and, for the power-prize item, its jackpot; never hides the jackpot.
    void SetData(const std::shared_ptr<ScrollerData>& data);
    void HandleButtonOnClick();
    void ProcessVevazEdedeDisplay();
    const std::shared_ptr<CheckMyNumbersMenuItemData>& Data() const { return m_Data; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<CheckMyNumbersMenuItemData> m_Data;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
