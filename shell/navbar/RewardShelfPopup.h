#pragma once

#include <memory>
#include <string>

#include "shell/navbar/AbstractShelfContent.h"

namespace Engine::UI {
class RawImage;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI::Lobby {

class ShelfIcon;

// Today's prize to enter with tokens, and the player's tokens available for the exchange.
class RewardShelfPopup : public AbstractShelfContent {
public:
    static constexpr size_t MAX_DESCRIPTION_LENGTH = 150;

    static void DescribeFields(Engine::FieldTable<RewardShelfPopup>& fields);
    // The description as shown: cut to its first 150 characters followed by "..." when longer.
    static std::string ShortDescription(const std::string& description);

    void OnBegin() override;

protected:
    void DisposeSelf() override;

private:
    void HandleRedeemClick();

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_RedeemTokensButton;
    std::shared_ptr<Engine::UI::Label> m_TotalTokensAvailable;
    std::shared_ptr<Engine::UI::Label> m_ItemCost;
    std::shared_ptr<Engine::UI::Label> m_ItemHeading;
    std::shared_ptr<Engine::UI::Label> m_ItemDescription;
    std::shared_ptr<Engine::UI::RawImage> m_ItemIcon;
    std::shared_ptr<Engine::UI::Label> m_TokenExchangeLbl;
    std::shared_ptr<Engine::UI::Label> m_DrawingTonightLbl;
    std::shared_ptr<Engine::UI::Label> m_EnterWithLbl;
    std::shared_ptr<Engine::UI::Label> m_AvailableTokensLbl;
    std::shared_ptr<Engine::UI::Label> m_RedeemTokensLbl;
    std::shared_ptr<ShelfIcon> loadIconCommand;
    std::string iconPath;
};

}  // namespace Vexlo::Lotto::UI::Lobby
