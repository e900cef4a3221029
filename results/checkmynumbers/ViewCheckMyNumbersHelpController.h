#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersHelpInitData;
class ViewCheckMyNumbersHelpContent;

// "How it Works!": a modal over the results screen. Its back button works once the screen is fully
// in, raises OnExit once and then stops; the opener closes the screen.
class ViewCheckMyNumbersHelpController : public UI::BaseLottoUGUIController {
public:
    static constexpr char GROUP[] = "UGUI MODAL";
    static constexpr char PREFAB_ID[] = "ViewCheckMyNumbersHelp_TProc.prefab";

    explicit ViewCheckMyNumbersHelpController(std::shared_ptr<CheckMyNumbersHelpInitData> initData);

    Engine::Event<> OnExit;

    std::string ToString() const override;
    const std::shared_ptr<ViewCheckMyNumbersHelpContent>& Content() const { return m_Content; }
    void DispatchOnExit();

protected:
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandleOnExit();

    std::shared_ptr<CheckMyNumbersHelpInitData> m_InitData;
    std::shared_ptr<ViewCheckMyNumbersHelpContent> m_Content;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
