#pragma once

#include <memory>
#include <string>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::GiftPack {

// The gift-pack lobby's layout: the welcome and share texts, the card tiles' container beside a
// fixed panel, the pack's share link, the three shares and the close button.
class ViewGiftPackLobbyContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewGiftPackLobbyContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::CanvasGroup> ContentCanvasGroup;
    std::shared_ptr<Engine::UI::Label> WelcomeBackTxt, MainTxt1, MainTxt2, ShareTxt, CopyTxt, BottomTxt,
        LinkTxt;
    std::shared_ptr<Engine::UI::RectTransform> DynamicTilesContainer, AnchoredTileContainer;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> TwitterBtn, FacebookBtn, CopyLinkBtn, CloseBtn;

    // Shows the pack's share link for the token.
    void SetSharableLink(const std::string& token);

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::GiftPack
