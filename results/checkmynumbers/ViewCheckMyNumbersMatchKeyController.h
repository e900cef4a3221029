#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersMatchKeyInitData;
class ViewCheckMyNumbersMatchKeyContent;

// The match key of a game, a modal over the results screen; the table is built once the screen is
// in, and the back button clears it.
class ViewCheckMyNumbersMatchKeyController : public UI::BaseLottoUGUIController {
public:
    static constexpr char GROUP[] = "UGUI MODAL";
    static constexpr char PREFAB_ID[] = "ViewCheckMyNumbersMatchKey_TProc.prefab";

    explicit ViewCheckMyNumbersMatchKeyController(std::shared_ptr<CheckMyNumbersMatchKeyInitData> initData);

    std::string ToString() const override;
    const std::shared_ptr<ViewCheckMyNumbersMatchKeyContent>& Content() const { return m_Content; }

protected:
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandleOnExit();

    std::shared_ptr<CheckMyNumbersMatchKeyInitData> m_InitData;
    std::shared_ptr<ViewCheckMyNumbersMatchKeyContent> m_Content;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
