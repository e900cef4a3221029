/*
 * Describes the intro layout's fields to the engine by name and asserts that they are assigned,
 * with one macro list feeding both steps so they cannot drift apart.
 */
#include "lobby/giftpack/ViewGiftPackLobbyIntroContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::GiftPack {

namespace {
// The constant exists for its initialiser, which registers the class during static initialisation,
// without a call from elsewhere.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewGiftPackLobbyIntroContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.GiftPack.ViewGiftPackLobbyIntroContent");
}

// A new single field in the class needs a line here, or it is neither described nor checked.
// SparklesImages is a vector and stays outside: it is described by hand below and not asserted.
#define GIFT_PACK_INTRO_FIELDS(X) \
    X(CanvasGroup)                \
    X(GiftMessageTxt)             \
    X(GiftMessage)                \
    X(GiftBox)                    \
    X(GiftBoxLid1)                \
    X(GiftBoxLid2)                \
    X(BillsLeft)                  \
    X(BillsRight)                 \
    X(CoinsLeft)                  \
    X(CoinsRight)                 \
    X(BackgroundGlow)             \
    X(BackgroundSparkles)         \
    X(ForegroundSparkles)         \
    X(GiftCardPanel)              \
    X(GiftCardOrnament)           \
    X(GiftCardRibbonTop)          \
    X(GiftCardRibbonBottom)       \
    X(GiftCardLeft)               \
    X(GiftCardRight)              \
    X(GiftCardLogo)               \
    X(SparklesBurst)

// The macro turns a member's name into its field name: X(GiftBox) becomes f.Field("GiftBox",
// &ViewGiftPackLobbyIntroContent::GiftBox). Renaming a member therefore changes the described name
// too.
void ViewGiftPackLobbyIntroContent::DescribeFields(Engine::FieldTable<ViewGiftPackLobbyIntroContent>& f) {
#define DESCRIBE(name) f.Field(#name, &ViewGiftPackLobbyIntroContent::name);
    GIFT_PACK_INTRO_FIELDS(DESCRIBE)
#undef DESCRIBE
    f.Field("SparklesImages", &ViewGiftPackLobbyIntroContent::SparklesImages);
}

void ViewGiftPackLobbyIntroContent::AssertEditorAssignments() {
#define ASSERT_SET(name) AssertAssigned(name, #name);
    GIFT_PACK_INTRO_FIELDS(ASSERT_SET)
#undef ASSERT_SET
}

#undef GIFT_PACK_INTRO_FIELDS

}  // namespace Vexlo::Lotto::GiftPack
