#pragma once

#include <memory>
#include <string>

#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::Data {
class LobbyCompleteActionVO;
}

namespace Vexlo::Lotto::Cards {

class LottoDSVictoryModalContent;
class LottoDSVictoryModalInitData;

// Congratulates a player who has played every lobby tile and offers the follow-ups the completion
// record lists: the power match game (a portrait tile path) and keno. No close button of its own.
class LottoDSVictoryModalController : public UI::AbstractModalController {
public:
    static constexpr char PREFAB_ID[] = "LottoDSVictoryModal_TProc.prefab";
    static constexpr char ACTION_NAME_POWER_MATCH[] = "powerMatch";
    static constexpr char ACTION_NAME_KENO[] = "keno";

    explicit LottoDSVictoryModalController(std::shared_ptr<LottoDSVictoryModalInitData> initData);

    void InitAfterPrefabLoadComplete() override;

    // The first action of exactly that name, or none.
    std::shared_ptr<Data::LobbyCompleteActionVO> GetAction(const std::string& actionName) const;
    bool HasAction(const std::string& actionName) const { return GetAction(actionName) != nullptr; }

    const std::shared_ptr<LottoDSVictoryModalContent>& Content() const { return m_Content; }

protected:
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void HandleVexloLogoBtnClick();
    void HandlePowerNumberPlayBtnClick();
    void RemoveListeners();

    std::shared_ptr<LottoDSVictoryModalContent> m_Content;
    std::shared_ptr<LottoDSVictoryModalInitData> m_InitData;
};

}  // namespace Vexlo::Lotto::Cards
