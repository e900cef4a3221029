#pragma once

#include <memory>
#include <string>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::GiftPack {

class ViewGiftPackReceivedContent;

// The full screen that greets a player who opened a friend's gift pack: a tag with the sender's and
// the player's names and an open-gift button, which answers only once both have arrived.
class ViewGiftPackReceivedController : public UI::BaseLottoUGUIController {
public:
    static constexpr char PREFAB_ID[] = "ViewGiftPackReceived_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryGiftPackAssets";
    static constexpr char NO_SENDER_NAME[] = "FROM YOUR FRIEND";

    explicit ViewGiftPackReceivedController(std::string senderName);

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<ViewGiftPackReceivedContent>& Content() const { return m_content; }

protected:
    void PlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandleOpenGiftClick();
    void RemoveListener();

    std::string m_SenderName;
    std::shared_ptr<ViewGiftPackReceivedContent> m_content;
};

}  // namespace Vexlo::Lotto::GiftPack
