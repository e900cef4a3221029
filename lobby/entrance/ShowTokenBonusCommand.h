#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}
namespace Vexlo::Lotto::Data {
class LobbyCompletionVO;
class TokenBonusVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::AppLobby {
class ContestVO;
}

namespace Vexlo::Lotto::AppLobby {

// The token bonus promotion modal for the lobby's double-token award, a first-play bonus or a
// contest entry; nothing (completing at once) when there is no award. The loader covers only the
// modal's loading; the command completes when the modal has played out.
class ShowTokenBonusCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char LAYOUT_PORTRAIT[] = "SuperPrizePromotionModalPortrait_TProc";
    static constexpr char LAYOUT_LANDSCAPE[] = "SuperPrizePromotionModal_TProc";

    ShowTokenBonusCommand(const std::shared_ptr<Data::LobbyCompletionVO>& completion,
                          std::string orientation);
    ShowTokenBonusCommand(const std::shared_ptr<Data::TokenBonusVO>& bonus, std::string orientation);
    ShowTokenBonusCommand(const std::shared_ptr<ContestVO>& contest, std::string orientation);

    bool EarlyOut() const { return m_EarlyOut; }
    const std::string& HeaderMessage() const { return m_HeaderMessage; }
    const std::string& SubHeaderMessage() const { return m_SubHeaderMessage; }
    int32_t TokenAmount() const { return m_TokenAmount; }
    std::string LayoutAsset() const {
        return m_Orientation == "portrait" ? LAYOUT_PORTRAIT : LAYOUT_LANDSCAPE;
    }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    static std::string Copy(const std::string& key);

    bool m_EarlyOut = true;
    std::string m_HeaderMessage;
    std::string m_SubHeaderMessage;
    int32_t m_TokenAmount = 0;
    std::string m_Orientation;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
};

}  // namespace Vexlo::Lotto::AppLobby
