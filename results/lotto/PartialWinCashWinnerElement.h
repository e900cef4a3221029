#pragma once

#include <memory>

#include "engine/core/Vector3.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

// A cash-winner badge: its info button grows a message bubble whose button opens the cash
// information page; the bubble's close button shrinks it away.
class PartialWinCashWinnerElement : public Tarsil::Core::TBehaviour {
public:
    static constexpr float GROW_SECONDS = 0.25f;
    static constexpr float SHRINK_SECONDS = 0.2f;

    static void DescribeFields(Engine::FieldTable<PartialWinCashWinnerElement>& fields);

    std::shared_ptr<Engine::UI::RectTransform> InfoMessageBox;
    std::shared_ptr<Engine::UI::Label> InfoMessageLbl;
    std::shared_ptr<Engine::UI::Label> InfoMessageBtnLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> InfoBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> InfoMessageBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> InfoMessageCloseBtn;

    // Keeps the bubble's laid-out scale, hides the bubble and listens to the three buttons.
    void Init();
    void CloseInfoMessage();

protected:
    void DisposeSelf() override;

private:
    void HandleInfoBtnOnClick();
    void HandleInfoMessageBtnOnClick();
    void HandleInfoMessageCloseBtnOnClick();
    void AddListeners();
    void RemoveListeners();

    Engine::Vector3 m_InfoMessageBoxScale{1, 1, 1};
};

}  // namespace Vexlo::Lotto::UI
