/*
 * Writes the sender's and the player's names on the tag, plays the arrival, and takes one press of
 * the open button. The press plays the parts out and then clears the screen. The button is hooked
 * in the arrival's completion callback and unhooked at the press, at the end of the leave and on
 * disposal.
 */
#include "lobby/giftpack/ViewGiftPackReceivedController.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Label.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "lobby/giftpack/ViewGiftPackReceivedContent.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::GiftPack {

namespace {
// Upper case of the ASCII letters; other characters pass unchanged.
std::string Upper(std::string text) {
    // Taking unsigned char keeps bytes above 127 within the range that std::toupper accepts.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
}  // namespace

ViewGiftPackReceivedController::ViewGiftPackReceivedController(std::string senderName)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_VIEW, PREFAB_ID, {LIBRARY}),
      m_SenderName(std::move(senderName)) {}

void ViewGiftPackReceivedController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_content = GetContent<ViewGiftPackReceivedContent>();
    if (!m_content) return;
    // Upper-casing comes before escaping, so that it cannot alter what the escaping adds. An empty
    // sender name gives the fixed fallback text.
    if (m_content->m_giverName)
        m_content->m_giverName->SetText(m_SenderName.empty() ? std::string(NO_SENDER_NAME)
                                                             : AppLobby::EscapeRichText(Upper(m_SenderName)));
    // Without a local user the receiver label keeps the text of the prefab.
    const auto& local = AppContent::Instance()->PendingLocalLoadUserData;
    if (m_content->m_receiverName && local)
        m_content->m_receiverName->SetText(AppLobby::EscapeRichText(Upper(local->FirstName())));
}

void ViewGiftPackReceivedController::PlayInComplete() {
    BaseLottoUGUIController::PlayInComplete();
    if (!m_content || IsDisposed()) return;
    m_content->PlayArrive(Engine::Bound(this, [this] {
        // Checked again, since DisposeSelf may have reset the content while the arrival was
        // running.
        if (m_content && m_content->OpenGiftBtn)
            m_content->OpenGiftBtn->OnClick.Add(this, &ViewGiftPackReceivedController::HandleOpenGiftClick);
    }));
}

void ViewGiftPackReceivedController::HandleOpenGiftClick() {
    // Unhooked first, so a second press during the leave cannot start it again or clear the screen
    // twice.
    RemoveListener();
    if (!m_content) return;
    m_content->PlayLeave(Engine::Bound(this, [this] {
        RemoveListener();
        ClearSelf();
    }));
}

void ViewGiftPackReceivedController::RemoveListener() {
    if (m_content && m_content->OpenGiftBtn)
        m_content->OpenGiftBtn->OnClick.Remove(this, &ViewGiftPackReceivedController::HandleOpenGiftClick);
}

void ViewGiftPackReceivedController::DisposeSelf() {
    // RemoveListener finds the button through m_content, so it has to run before the reset.
    RemoveListener();
    m_content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::GiftPack
