/*
 * Connects the victory modal's layout to its component class and fills in its texts. The static
 * registration and the field table tie names to members, the assignment check covers the same
 * references, and InitView then writes localised copy into the labels. InitView does not test the
 * labels for null, so it depends on them having been assigned.
 */
#include "games/lotto/victory/LottoDSVictoryModalContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

namespace {
// Nothing here reads this constant; its initialiser registers the class during static
// initialisation.
const bool s_Registered =
    Engine::ComponentRegistry::Register<LottoDSVictoryModalContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Cards.LottoDSVictoryModalContent");
}

void LottoDSVictoryModalContent::DescribeFields(Engine::FieldTable<LottoDSVictoryModalContent>& f) {
    using C = LottoDSVictoryModalContent;
    // These strings are separate from the C++ names, so renaming a member does not change them. A
    // new reference needs an entry here and one in AssertEditorAssignments.
    f.Field("Visuals", &C::Visuals);
    f.Field("PowerMatchContainer", &C::PowerMatchContainer);
    f.Field("KenoContainer", &C::KenoContainer);
    f.Field("HeaderLbl", &C::HeaderLbl);
    f.Field("SubHeaderLbl", &C::SubHeaderLbl);
    f.Field("PowerNumberMessageLbl", &C::PowerNumberMessageLbl);
    f.Field("KenoMessageLbl", &C::KenoMessageLbl);
    f.Field("PowerNumberPlayLbl", &C::PowerNumberPlayLbl);
    f.Field("KenoPlayLbl", &C::KenoPlayLbl);
    f.Field("PowerNumberPlayBtn", &C::PowerNumberPlayBtn);
    f.Field("KenoPlayBtn", &C::KenoPlayBtn);
}

void LottoDSVictoryModalContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(PowerMatchContainer, "PowerMatchContainer");
    AssertAssigned(KenoContainer, "KenoContainer");
    AssertAssigned(HeaderLbl, "HeaderLbl");
    AssertAssigned(SubHeaderLbl, "SubHeaderLbl");
    AssertAssigned(PowerNumberMessageLbl, "PowerNumberMessageLbl");
    AssertAssigned(KenoMessageLbl, "KenoMessageLbl");
    AssertAssigned(PowerNumberPlayLbl, "PowerNumberPlayLbl");
    AssertAssigned(KenoPlayLbl, "KenoPlayLbl");
    AssertAssigned(PowerNumberPlayBtn, "PowerNumberPlayBtn");
    AssertAssigned(KenoPlayBtn, "KenoPlayBtn");
}

void LottoDSVictoryModalContent::InitView() {
    // Without a locale manager the labels keep the text they already have.
    if (!m_LocaleManager) return;
    const auto& copy = *m_LocaleManager;
    // The name is the player's own text, so it is escaped before it goes into a rich text label. A
    // less-than sign comes out followed by a zero-width space, which keeps it from opening a tag.
    const std::string name = AppLobby::EscapeRichText(AppContent::Instance()->GetFirstUserName());
    HeaderLbl->SetText(copy.GetCopy("CP_LOTTO_DS_VICTORY_MODAL_HEADER"));
    SubHeaderLbl->SetText(copy.GetCopy("CP_LOTTO_DS_VICTORY_MODAL_SUBHEADER", {{"cv_name", name}}));
    PowerNumberMessageLbl->SetText(copy.GetCopy("CP_LOTTO_DS_VICTORY_MODAL_POWER_NUMBER_MESSAGE"));
    KenoMessageLbl->SetText(copy.GetCopy("CP_LOTTO_DS_VICTORY_MODAL_POWER_NUMBER_KENO_MESSAGE"));
    PowerNumberPlayLbl->SetText(copy.GetCopy("CP_LOTTO_DS_VICTORY_MODAL_PLAY_NOW"));
    KenoPlayLbl->SetText(copy.GetCopy("CP_LOTTO_DS_VICTORY_MODAL_PLAY_NOW"));
}

}  // namespace Vexlo::Lotto::Cards
