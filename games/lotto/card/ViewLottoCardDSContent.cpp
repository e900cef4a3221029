/*
 * Holds the references of the lotto card's layout and applies the few changes that touch several
 * of them at once. The field table ties each layout key to a member; InitView then hands the
 * animation references to a new transition manager, so the fields have to be filled before it
 * runs. Showing and hiding goes through SetShown, which skips absent parts, and the step headers
 * are switched or faded in one method. Disposal stops those fades and disposes the manager before
 * the base class takes over.
 */
#include "games/lotto/card/ViewLottoCardDSContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/card/LottoNumberButton.h"
#include "games/lotto/card/PickedNumberElement.h"
#include "games/lotto/card/ViewLottoCardsTransitionManagerNew.h"
#include "server/data/CopyConstants.h"

namespace Vexlo::Lotto::Cards {

namespace {
// Initialising this constant registers the class under its full name, together with its base, so
// the registration needs no call from elsewhere.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewLottoCardDSContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Cards.ViewLottoCardDSContent");

// Does nothing for a null part, so a layout may leave parts out. A scene object is switched
// directly, a component through the object that holds it. The `if constexpr` is needed because
// each branch compiles just for the types that have the call it makes.
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        part->SetActive(shown);
    else
        part->sceneObject()->SetActive(shown);
}
}  // namespace

// The key is the member's own name turned into a string, so renaming a member also renames the key
// that the layout has to use.
#define VEXLO_CARD_FIELD(name) f.Field(#name, &ViewLottoCardDSContent::name)

void ViewLottoCardDSContent::DescribeFields(Engine::FieldTable<ViewLottoCardDSContent>& f) {
    VEXLO_CARD_FIELD(IntroContainer);
    VEXLO_CARD_FIELD(TutorialContainer);
    VEXLO_CARD_FIELD(ContestContainer);
    VEXLO_CARD_FIELD(ContestBlocker);
    VEXLO_CARD_FIELD(NotchBlocker);
    VEXLO_CARD_FIELD(TopBar);
    VEXLO_CARD_FIELD(BottomBar);
    VEXLO_CARD_FIELD(CloseBtn);
    VEXLO_CARD_FIELD(ClearBtn);
    VEXLO_CARD_FIELD(QuickPlayBtn);
    VEXLO_CARD_FIELD(SubmitBtn);
    VEXLO_CARD_FIELD(RulesBtn);
    VEXLO_CARD_FIELD(FactsBtn);
    VEXLO_CARD_FIELD(HelpBtn);
    VEXLO_CARD_FIELD(ContestBannerCloseBtn);
    VEXLO_CARD_FIELD(SkipIntroButton);
    VEXLO_CARD_FIELD(TutorialBlocker);
    VEXLO_CARD_FIELD(ClearBtnLbl);
    VEXLO_CARD_FIELD(QuickPickBtnLbl);
    VEXLO_CARD_FIELD(SubmitBtnEnabledLbl);
    VEXLO_CARD_FIELD(SubmitBtnDisabledLbl);
    VEXLO_CARD_FIELD(VevazEdedeJackpotAmountLbl);
    VEXLO_CARD_FIELD(VevazEdedeSelectedNumber1Lbl);
    VEXLO_CARD_FIELD(VevazEdedeSelectedNumber2Lbl);
    VEXLO_CARD_FIELD(RulesBtnLbl);
    VEXLO_CARD_FIELD(FactsBtnLbl);
    VEXLO_CARD_FIELD(SubmitBtnEnabled);
    VEXLO_CARD_FIELD(SubmitBtnDisabled);
    VEXLO_CARD_FIELD(Background1);
    VEXLO_CARD_FIELD(Background2);
    VEXLO_CARD_FIELD(Splash);
    VEXLO_CARD_FIELD(Banner1);
    VEXLO_CARD_FIELD(Banner2);
    VEXLO_CARD_FIELD(ContestBannerImage);
    VEXLO_CARD_FIELD(ContestBannerImageRect);
    VEXLO_CARD_FIELD(LottoNumberContainer);
    VEXLO_CARD_FIELD(VevazEdedeNumberContainer);
    VEXLO_CARD_FIELD(LottoNumberButtonTemplate);
    VEXLO_CARD_FIELD(LottoNumberButtonVevazEdedeTemplate);
    VEXLO_CARD_FIELD(PickedNumberCell);
    VEXLO_CARD_FIELD(SelectedPicksContainer);
    VEXLO_CARD_FIELD(VevazEdedeNumberTemplate);
    VEXLO_CARD_FIELD(PowerBallSelection);
    VEXLO_CARD_FIELD(PowerBallUnselected);
    VEXLO_CARD_FIELD(PowerNumberBallBG);
    VEXLO_CARD_FIELD(VevazEdedeHeaderDefault);
    VEXLO_CARD_FIELD(VevazEdedeHeaderStep1);
    VEXLO_CARD_FIELD(VevazEdedeHeaderStep2);
    VEXLO_CARD_FIELD(WelcomeContainer);
    VEXLO_CARD_FIELD(JackpotContainer);
    VEXLO_CARD_FIELD(QuickPickContainer);
    VEXLO_CARD_FIELD(ContinueContainer);
    VEXLO_CARD_FIELD(PowerNumberContainer);
    VEXLO_CARD_FIELD(SubmitContainer);
    VEXLO_CARD_FIELD(WelcomeMessageLbl);
    VEXLO_CARD_FIELD(JackpotMessageLbl);
    VEXLO_CARD_FIELD(QuickPickMessageLbl);
    VEXLO_CARD_FIELD(ContinueMessageLbl);
    VEXLO_CARD_FIELD(PowerNumberMessageLbl);
    VEXLO_CARD_FIELD(SubmitMessageLbl);
    VEXLO_CARD_FIELD(WelcomeBeginBtnLbl);
    VEXLO_CARD_FIELD(WelcomeBeginBtn);
    // These keys carry a prefix that differs from the member names, so they are written out by
    // hand instead of with the macro. The values stay in this class until InitView copies them to
    // the manager.
    f.Field("TransitionManager.IntroContainer", &ViewLottoCardDSContent::TransitionIntroContainer);
    f.Field("TransitionManager.LottoCard", &ViewLottoCardDSContent::TransitionLottoCard);
    f.Field("TransitionManager.LottoCardStep2", &ViewLottoCardDSContent::TransitionLottoCardStep2);
    f.Field("TransitionManager.Banner2", &ViewLottoCardDSContent::TransitionBanner2);
    f.Field("TransitionManager.ContestBannerContainer",
            &ViewLottoCardDSContent::TransitionContestBannerContainer);
    f.Field("TransitionManager.VevazEdedeBall", &ViewLottoCardDSContent::TransitionVevazEdedeBall);
    f.Field("TransitionManager.PickNumberMessage", &ViewLottoCardDSContent::TransitionPickNumberMessage);
}

#undef VEXLO_CARD_FIELD

// Checks a chosen set of references, not the whole layout. A field missing from this list can be
// empty without being reported here, so code that uses it has to allow for null.
void ViewLottoCardDSContent::AssertEditorAssignments() {
    AssertAssigned(IntroContainer, "IntroContainer");
    AssertAssigned(SubmitBtn, "SubmitBtn");
    AssertAssigned(LottoNumberContainer, "LottoNumberContainer");
    AssertAssigned(LottoNumberButtonTemplate, "LottoNumberButtonTemplate");
    AssertAssigned(PickedNumberCell, "PickedNumberCell");
    AssertAssigned(SelectedPicksContainer, "SelectedPicksContainer");
    AssertAssigned(TransitionIntroContainer, "TransitionManager.IntroContainer");
}

void ViewLottoCardDSContent::InitView() {
    // The manager gets copies of the pointers as they are now; assigning a different object to one
    // of these fields later would not reach it. The jackpot label is shared, so the manager and
    // the card controller write to the same one.
    TransitionManager = Make<ViewLottoCardsTransitionManagerNew>();
    TransitionManager->IntroContainer = TransitionIntroContainer;
    TransitionManager->LottoCard = TransitionLottoCard;
    TransitionManager->LottoCardStep2 = TransitionLottoCardStep2;
    TransitionManager->Banner2 = TransitionBanner2;
    TransitionManager->ContestBannerContainer = TransitionContestBannerContainer;
    TransitionManager->VevazEdedeBall = TransitionVevazEdedeBall;
    TransitionManager->PickNumberMessage = TransitionPickNumberMessage;
    TransitionManager->VevazEdedeJackpotAmountLbl = VevazEdedeJackpotAmountLbl;
}

void ViewLottoCardDSContent::InitContainers() {
    // Switches on all three containers, including the contest one. The card controller hides that
    // one again afterwards, so this call has to come first.
    SetShown(IntroContainer, true);
    SetShown(TutorialContainer, true);
    SetShown(ContestContainer, true);
}

void ViewLottoCardDSContent::SetSubmitButtonLabel(const std::string& label) {
    // Both labels get the text because the enabled and disabled looks are swapped by visibility
    // alone; a label left out would show old text after the next swap.
    if (SubmitBtnEnabledLbl) SubmitBtnEnabledLbl->SetText(label);
    if (SubmitBtnDisabledLbl) SubmitBtnDisabledLbl->SetText(label);
    if (SubmitMessageLbl && m_LocaleManager) {
        // The hint's copy names the button through the btn_label variable. With the label "Next",
        // each btn_label in the copy becomes "Next", so the hint and the button agree.
        const std::string copy =
            m_LocaleManager->GetCopy(Data::CopyConstants::CP_LOTTO_CARDS_TUTORIAL_SUBMIT_MESSAGE);
        SubmitMessageLbl->SetText(
            Tarsil::Util::StringContextualizer::ParseVars(copy, {{"btn_label", label}}));
    }
}

void ViewLottoCardDSContent::ShowVevazEdedeHeader(int step) {
    if (step == 1) {
        SetShown(VevazEdedeHeaderStep1, true);
        SetShown(VevazEdedeHeaderStep2, false);
        SetShown(VevazEdedeHeaderDefault, false);
    } else if (step == 2) {
        SetShown(VevazEdedeHeaderDefault, false);
        // Fading changes just the alpha: the step-one header stays active and ends at 0, while its
        // 0.2 second fade overlaps that of the step-two header.
        if (VevazEdedeHeaderStep1) Engine::Tweening::Fade(VevazEdedeHeaderStep1, 0, 0.2f);
        if (VevazEdedeHeaderStep2) {
            // The alpha goes to 0 before the header is switched on, so it does not flash at full
            // strength before its fade starts.
            VevazEdedeHeaderStep2->SetAlpha(0);
            SetShown(VevazEdedeHeaderStep2, true);
            Engine::Tweening::Fade(VevazEdedeHeaderStep2, 1, 0.2f);
        }
    } else {
        // Reached for each step other than 1 and 2; the card controller passes 0 for a card whose
        // power number was chosen beforehand.
        SetShown(VevazEdedeHeaderDefault, true);
        SetShown(VevazEdedeHeaderStep1, false);
        SetShown(VevazEdedeHeaderStep2, false);
    }
}

void ViewLottoCardDSContent::AdjustLayoutForIphoneX() {
    if (TopBar) TopBar->SetAnchoredPosition({0, -70});
    SetShown(NotchBlocker, true);
}

void ViewLottoCardDSContent::DisposeSelf() {
    // The fades started by ShowVevazEdedeHeader may still be running, so both are stopped while
    // the headers are still held.
    if (VevazEdedeHeaderStep1) Engine::Tweening::Tweens::Kill(VevazEdedeHeaderStep1);
    if (VevazEdedeHeaderStep2) Engine::Tweening::Tweens::Kill(VevazEdedeHeaderStep2);
    if (TransitionManager) TransitionManager->Dispose();
    TransitionManager.reset();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
