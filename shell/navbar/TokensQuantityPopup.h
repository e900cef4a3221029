/*
 * Declares the shelf page that shows a token total and a redeem button: DescribeFields names its
 * widgets, OnBegin fills them and starts listening, and DisposeSelf ends that listening.
 */
#pragma once

#include <memory>

#include "shell/navbar/AbstractShelfContent.h"

namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI::Lobby {

// The player's all-time tokens, with the way to redeem them.
class TokensQuantityPopup : public AbstractShelfContent {
public:
    static void DescribeFields(Engine::FieldTable<TokensQuantityPopup>& fields);

    void OnBegin() override;

protected:
    void DisposeSelf() override;

private:
    void HandleRedeemClick();

    // May be null, which OnBegin and DisposeSelf both allow for.
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_RedeemTokensBtn;
    std::shared_ptr<Engine::UI::Label> m_TokensTotal;
    std::shared_ptr<Engine::UI::Label> m_MyAllTimeTokensLbl;
    std::shared_ptr<Engine::UI::Label> m_RedeemTokensLbl;
};

}  // namespace Vexlo::Lotto::UI::Lobby
