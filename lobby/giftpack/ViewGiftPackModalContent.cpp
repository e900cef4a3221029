/*
 * Registers the modal's layout type by name and ties its members to named layout fields.
 * DescribeFields gives the name-to-member table, and AssertEditorAssignments checks the same nine
 * members for a missing assignment, so a new member needs an entry in both.
 */
#include "lobby/giftpack/ViewGiftPackModalContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::GiftPack {

namespace {
// The registration is a side effect of initialising this constant; its value is not read here.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewGiftPackModalContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.GiftPack.ViewGiftPackModalContent");
}

void ViewGiftPackModalContent::DescribeFields(Engine::FieldTable<ViewGiftPackModalContent>& f) {
    using C = ViewGiftPackModalContent;
    // The names are plain strings, so the compiler does not notice one that differs from its
    // member.
    f.Field("Visuals", &C::Visuals);
    f.Field("m_headerText", &C::m_headerText);
    f.Field("m_subText", &C::m_subText);
    f.Field("m_messageText", &C::m_messageText);
    f.Field("CloseButton", &C::CloseButton);
    f.Field("ContinueButton", &C::ContinueButton);
    f.Field("TwitterButton", &C::TwitterButton);
    f.Field("FacebookButton", &C::FacebookButton);
    f.Field("SocialObject", &C::SocialObject);
}

void ViewGiftPackModalContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(m_headerText, "m_headerText");
    AssertAssigned(m_subText, "m_subText");
    AssertAssigned(m_messageText, "m_messageText");
    AssertAssigned(CloseButton, "CloseButton");
    AssertAssigned(ContinueButton, "ContinueButton");
    AssertAssigned(TwitterButton, "TwitterButton");
    AssertAssigned(FacebookButton, "FacebookButton");
    AssertAssigned(SocialObject, "SocialObject");
}

}  // namespace Vexlo::Lotto::GiftPack
