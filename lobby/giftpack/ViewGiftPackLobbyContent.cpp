/*
 * Registers the lobby layout and describes and checks its fields from a single list, so the two
 * cannot drift apart. It also writes the share link into its label.
 */
#include "lobby/giftpack/ViewGiftPackLobbyContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/giftpack/GiftPackSharing.h"

namespace Vexlo::Lotto::GiftPack {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewGiftPackLobbyContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.GiftPack.ViewGiftPackLobbyContent");
}

// Each entry is expanded once per use of the list: X(Visuals) becomes a Field call with "Visuals"
// and the member's address, then an assertion with the same name. The member name is thus also the
// layout's field name, and renaming one changes both.
#define GIFT_PACK_LOBBY_FIELDS(X) \
    X(Visuals)                    \
    X(ContentCanvasGroup)         \
    X(WelcomeBackTxt)             \
    X(MainTxt1)                   \
    X(MainTxt2)                   \
    X(ShareTxt)                   \
    X(CopyTxt)                    \
    X(BottomTxt)                  \
    X(LinkTxt)                    \
    X(DynamicTilesContainer)      \
    X(AnchoredTileContainer)      \
    X(TwitterBtn)                 \
    X(FacebookBtn)                \
    X(CopyLinkBtn)                \
    X(CloseBtn)

void ViewGiftPackLobbyContent::DescribeFields(Engine::FieldTable<ViewGiftPackLobbyContent>& f) {
#define DESCRIBE(name) f.Field(#name, &ViewGiftPackLobbyContent::name);
    GIFT_PACK_LOBBY_FIELDS(DESCRIBE)
#undef DESCRIBE
}

void ViewGiftPackLobbyContent::AssertEditorAssignments() {
#define ASSERT_SET(name) AssertAssigned(name, #name);
    GIFT_PACK_LOBBY_FIELDS(ASSERT_SET)
#undef ASSERT_SET
}

#undef GIFT_PACK_LOBBY_FIELDS

// Takes the link from ShareLink, so the text shown matches what that function gives for the same
// token.
void ViewGiftPackLobbyContent::SetSharableLink(const std::string& token) {
    if (LinkTxt) LinkTxt->SetText(GiftPackSharing::ShareLink(token));
}

}  // namespace Vexlo::Lotto::GiftPack
