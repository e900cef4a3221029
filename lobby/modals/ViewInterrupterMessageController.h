#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::UI {

class ViewInterrupterMessageContent;

// Tells the player the card's play window for the day has closed. Both buttons leave the screen,
// from its first frame on.
class ViewInterrupterMessageController : public BaseLottoUGUIController {
public:
    static constexpr char PREFAB_ID[] = "ViewInterrupterMessage_TProc.prefab";
    static constexpr char MESSAGE_KEY[] = "CP_LOTTO_INTERRUPTER_MESSAGE_CHECK_WINNERS_PAGE";

    ViewInterrupterMessageController();

    void InitAfterPrefabLoadComplete() override;
    const std::shared_ptr<ViewInterrupterMessageContent>& Content() const { return m_Content; }

protected:
    void DisposeSelf() override;

private:
    void HandleButtonClick();
    void RemoveListeners();

    std::shared_ptr<ViewInterrupterMessageContent> m_Content;
};

}  // namespace Vexlo::Lotto::UI
