#pragma once

#include <memory>
#include <string>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::Winners {

class LottoWinnersInitData;
class ViewLottoWinnersContent;
struct LottoWinnersCategoryEvent;

// "Our Winners": the daily, lotto and instant winners in three tabs; back goes to the lobby. The
// lists are in the init record before the layout loads; the screen fills its tabs after play-in.
class ViewLottoWinnersConteroller : public UI::BaseLottoUGUIController {
public:
    static constexpr char GROUP[] = "UGUI VIEW";
    static constexpr char PREFAB_ID[] = "ViewLottoWinners_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryLottoWinnersAssets";

    explicit ViewLottoWinnersConteroller(std::shared_ptr<LottoWinnersInitData> initData);

    void InitAfterPrefabLoadComplete() override;
    std::string ToString() const override;

    const std::shared_ptr<ViewLottoWinnersContent>& Content() const { return m_Content; }
    const std::shared_ptr<LottoWinnersInitData>& InitData() const { return m_InitData; }

protected:
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandleOnCategoryChanged(Engine::Object* sender, const LottoWinnersCategoryEvent& e);
    void HandleOnExit();
    void ShowLobby();

    std::shared_ptr<LottoWinnersInitData> m_InitData;
    std::shared_ptr<ViewLottoWinnersContent> m_Content;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::Winners
