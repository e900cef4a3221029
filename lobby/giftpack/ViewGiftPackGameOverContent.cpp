#include "lobby/giftpack/ViewGiftPackGameOverContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::GiftPack {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewGiftPackGameOverContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.GiftPack.ViewGiftPackGameOverContent");
}

#define GIFT_PACK_GAME_OVER_FIELDS(X)                                                                        \
    X(m_Visuals)                                                                                             \
    X(m_HeaderLbl)                                                                                           \
    X(m_ClaimCodeLbl)                                                                                        \
    X(m_ContinueButtonLbl)                                                                                   \
    X(m_PlayMoreButtonLbl) X(m_FooterLbl) X(m_TokensHeaderLbl) X(m_TokensAmountLbl) X(m_CashHeaderLbl)       \
        X(m_CashAmountLbl) X(m_ShareLbl) X(m_GameLogo) X(m_CloseButton) X(m_ContinueButton)                  \
            X(m_PlayMoreButton) X(m_FacebookButton) X(m_TwitterButton) X(m_ContinueBackground)               \
                X(m_FinalBackground) X(m_ContinueButtonObject) X(m_PlayMoreButtonObject)                     \
                    X(m_FooterBackgroundContinue) X(m_FooterBackgroundFinal) X(m_CashPanel) X(m_TokensPanel) \
                        X(m_Divider)

void ViewGiftPackGameOverContent::DescribeFields(Engine::FieldTable<ViewGiftPackGameOverContent>& f) {
#define DESCRIBE(name) f.Field(#name, &ViewGiftPackGameOverContent::name);
    GIFT_PACK_GAME_OVER_FIELDS(DESCRIBE)
#undef DESCRIBE
}

void ViewGiftPackGameOverContent::AssertEditorAssignments() {
#define ASSERT_SET(name) AssertAssigned(name, #name);
    GIFT_PACK_GAME_OVER_FIELDS(ASSERT_SET)
#undef ASSERT_SET
}

#undef GIFT_PACK_GAME_OVER_FIELDS

}  // namespace Vexlo::Lotto::GiftPack
