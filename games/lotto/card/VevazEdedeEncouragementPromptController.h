#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/records/LottoCardDSConfigVO.h"
#include "shell/screens/AbstractPromptController.h"

namespace Vexlo::Lotto::Cards {

class VevazEdedeEncouragement;
class VevazEdedeEncouragementPromptContent;

// The prompt a two-step power-prize card shows at its submit: it encourages the player to play all
// of the day's cards, shows the power number just picked, and on its one button records that
// number with the marketing service, runs the card's completion action once and closes.
class VevazEdedeEncouragementPromptController : public UI::AbstractPromptController {
public:
    static constexpr char LANDSCAPE_LAYOUT[] = "VevazEdedeEncouragementPrompt_TProc";
    static constexpr char PORTRAIT_LAYOUT[] = "VevazEdedeEncouragementPromptPortrait_TProc";
    static constexpr char CONTINUE_SOUND[] = "ZMBTN3.wav";

    VevazEdedeEncouragementPromptController(std::shared_ptr<LottoNumberManager> vevazEdedeNumberManager,
                                            std::shared_ptr<Data::LottoCardDSConfigVO> configVO,
                                            std::function<void()> onComplete, const std::string& layoutId);

    int32_t VevazEdedeNumber() const;
    const std::shared_ptr<VevazEdedeEncouragementPromptContent>& Content() const { return m_Content; }

    void InitAfterPrefabLoadComplete() override;

protected:
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandleContinueClick();

    std::shared_ptr<VevazEdedeEncouragementPromptContent> m_Content;
    std::shared_ptr<VevazEdedeEncouragement> m_Encouragement;
};

}  // namespace Vexlo::Lotto::Cards
