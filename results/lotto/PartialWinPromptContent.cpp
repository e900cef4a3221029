/*
 * Holds the prompt's layout parts and the display steps that need nothing but those parts. The
 * field table fills the members by name, InitView hands the choreography's parts to a new
 * transition manager, and the controller then calls the display methods. The banked total lives in
 * m_TokenCurrentTotal, which the roll-up changes and the label repeats. DisposeSelf stops the
 * tweens first, then the manager, then the base class.
 */
#include "results/lotto/PartialWinPromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "results/lotto/PartialWinElement.h"
#include "results/lotto/PartialWinPromptTransitionManager.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace {
// Registration is a side effect of initialising this constant. The base class is passed as a
// second template argument.
const bool s_Registered = Engine::ComponentRegistry::Register<PartialWinPromptContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.PartialWinPromptContent");

// Shows or hides a part of either kind: a SceneObject is switched directly, a component through
// the scene object it sits on. A null part is skipped, so optional layout parts need no check by
// the caller.
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        part->SetActive(shown);
    else
        part->sceneObject()->SetActive(shown);
}
}  // namespace

// The key is the member's own name turned into a string, so renaming a member also changes the key
// the layout has to use.
#define VEXLO_PW_FIELD(name) f.Field(#name, &PartialWinPromptContent::name)

void PartialWinPromptContent::DescribeFields(Engine::FieldTable<PartialWinPromptContent>& f) {
    VEXLO_PW_FIELD(Visuals);
    VEXLO_PW_FIELD(ParticleContainer);
    VEXLO_PW_FIELD(ParticleBankedTokenContainer);
    VEXLO_PW_FIELD(AlternateBackground);
    VEXLO_PW_FIELD(BottomMonetContainer);
    VEXLO_PW_FIELD(TokenParticlesCamera);
    VEXLO_PW_FIELD(TokenParticlesLeftRawImage);
    VEXLO_PW_FIELD(TokenParticlesRightRawImage);
    VEXLO_PW_FIELD(TokenFountainParticles);
    VEXLO_PW_FIELD(CloseBtn);
    VEXLO_PW_FIELD(DidIWinBtn);
    VEXLO_PW_FIELD(PlayNowBtn);
    VEXLO_PW_FIELD(PlayNowBtnLbl);
    VEXLO_PW_FIELD(BankedTokens);
    VEXLO_PW_FIELD(ProcessingLayout);
    VEXLO_PW_FIELD(MatchedLayout);
    VEXLO_PW_FIELD(TodayLayout);
    VEXLO_PW_FIELD(ProcessingDescriptionLbl);
    VEXLO_PW_FIELD(ProcessingDidIWinLbl);
    VEXLO_PW_FIELD(TodayDescriptionLbl);
    VEXLO_PW_FIELD(TodayHeaderLbl);
    VEXLO_PW_FIELD(TodayuserNameLbl);
    VEXLO_PW_FIELD(AwardedTokens);
    VEXLO_PW_FIELD(CongratulationsLabel);
    VEXLO_PW_FIELD(UserNameLabel);
    VEXLO_PW_FIELD(PartialWinJackpot);
    VEXLO_PW_FIELD(PartialWinCash);
    VEXLO_PW_FIELD(PartialWinVevazEdede);
    VEXLO_PW_FIELD(PartialWinElement);
    VEXLO_PW_FIELD(PartialWinMegaprize);
    VEXLO_PW_FIELD(InfoPanel);
    VEXLO_PW_FIELD(InfoPanelMessage);
    VEXLO_PW_FIELD(InfoPanelHelpCopy);
    VEXLO_PW_FIELD(InfoPanelCloseBtn);
    // These keys are written out because they differ from the member names: the layout addresses
    // the parts as children of TransitionManager, while the content keeps them itself until
    // InitView copies them over.
    f.Field("TransitionManager.BankedTokens", &PartialWinPromptContent::m_TransitionBankedTokens);
    f.Field("TransitionManager.BankedTokenBalls", &PartialWinPromptContent::m_TransitionBankedTokenBalls);
    f.Field("TransitionManager.MatchedLayout", &PartialWinPromptContent::m_TransitionMatchedLayout);
    f.Field("TransitionManager.TodayLayout", &PartialWinPromptContent::m_TransitionTodayLayout);
    f.Field("TransitionManager.ProcessingLayout", &PartialWinPromptContent::m_TransitionProcessingLayout);
    f.Field("TransitionManager.BottomMoney", &PartialWinPromptContent::m_TransitionBottomMoney);
    f.Field("TransitionManager.BottomRightBall", &PartialWinPromptContent::m_TransitionBottomRightBall);
    f.Field("TransitionManager.BottomLeftBall", &PartialWinPromptContent::m_TransitionBottomLeftBall);
    f.Field("TransitionManager.CloseButton", &PartialWinPromptContent::m_TransitionCloseButton);
}

#undef VEXLO_PW_FIELD

// Lists only part of the fields. Several of the others, such as the text labels and the particle
// images, are checked for null where they are used.
void PartialWinPromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(BankedTokens, "BankedTokens");
    AssertAssigned(ProcessingLayout, "ProcessingLayout");
    AssertAssigned(MatchedLayout, "MatchedLayout");
    AssertAssigned(TodayLayout, "TodayLayout");
    AssertAssigned(AwardedTokens, "AwardedTokens");
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(DidIWinBtn, "DidIWinBtn");
    AssertAssigned(PlayNowBtn, "PlayNowBtn");
    AssertAssigned(PartialWinJackpot, "PartialWinJackpot");
    AssertAssigned(PartialWinCash, "PartialWinCash");
    AssertAssigned(PartialWinVevazEdede, "PartialWinVevazEdede");
    AssertAssigned(PartialWinElement, "PartialWinElement");
    AssertAssigned(PartialWinMegaprize, "PartialWinMegaprize");
    AssertAssigned(InfoPanel, "InfoPanel");
    AssertAssigned(m_TransitionBankedTokens, "TransitionManager.BankedTokens");
    AssertAssigned(m_TransitionCloseButton, "TransitionManager.CloseButton");
}

void PartialWinPromptContent::InitView() {
    // The manager has to exist with its parts filled in before the controller calls its Init and
    // starts the intro. A part added to the choreography needs a member, a field key and a copy
    // here.
    TransitionManager = Make<PartialWinPromptTransitionManager>();
    auto& t = *TransitionManager;
    t.BankedTokens = m_TransitionBankedTokens;
    t.BankedTokenBalls = m_TransitionBankedTokenBalls;
    t.MatchedLayout = m_TransitionMatchedLayout;
    t.TodayLayout = m_TransitionTodayLayout;
    t.ProcessingLayout = m_TransitionProcessingLayout;
    t.BottomMoney = m_TransitionBottomMoney;
    t.BottomRightBall = m_TransitionBottomRightBall;
    t.BottomLeftBall = m_TransitionBottomLeftBall;
    t.CloseButton = m_TransitionCloseButton;
}

void PartialWinPromptContent::DisplayUserName() {
    // Without a locale manager the key itself is shown.
    const auto copy = [this](const char* key) {
        return m_LocaleManager ? m_LocaleManager->GetCopy(key) : key;
    };
    if (CongratulationsLabel)
        CongratulationsLabel->SetText(copy(Data::CopyConstants::CP_PARTIAL_WIN_GREAT_JOB));
    // A player's name is free text, so it is escaped before it reaches a label that may interpret
    // markup.
    if (UserNameLabel)
        UserNameLabel->SetText(AppLobby::EscapeRichText(AppContent::Instance()->GetFullUserName()));
}

void PartialWinPromptContent::DisplayTotal(uint64_t depositTotal) {
    // Without the label no roll starts, and m_TokenCurrentTotal keeps its value.
    if (!AwardedTokens) return;
    auto label = AwardedTokens;
    const auto write = [label](uint64_t value) {
        label->SetText(Tarsil::System::Culture::FormatNumber(value, "N0"));
    };
    // The starting value is written at once, so the label does not show the layout's text until
    // the first update. A first call with 1200 writes 0 and then counts to 1200; a later call with
    // 1500 starts from the 1200 reached before.
    write(m_TokenCurrentTotal);
    auto self = SharedAs<PartialWinPromptContent>();
    Engine::Tweening::Tweens::Kill(label);
    Engine::Tweening::Tweens::To<uint64_t>(self, &m_TokenCurrentTotal, depositTotal, TOTAL_ROLL_SECONDS)
        ->OnUpdate(Engine::Bound(this, [this, write] { write(m_TokenCurrentTotal); }));
}

// One flag drives both looks: the alternate background follows it and the other parts take its
// opposite. Because true also hides MatchedLayout and BankedTokens, it clears up after a matched
// layout that fell back to the processing one.
void PartialWinPromptContent::UseAlternateLayout(bool flag) {
    SetShown(AlternateBackground, flag);
    SetShown(BottomMonetContainer, !flag);
    SetShown(TokenParticlesLeftRawImage, !flag);
    SetShown(TokenParticlesRightRawImage, !flag);
    SetShown(BankedTokens, !flag);
    SetShown(MatchedLayout, !flag);
    SetShown(CloseBtn, !flag);
}

void PartialWinPromptContent::DisposeSelf() {
    // The total's roll runs on this content and the bubble's scaling on InfoPanel, so each is
    // killed by its own target while both still exist.
    Engine::Tweening::Tweens::Kill(this);
    if (InfoPanel) Engine::Tweening::Tweens::Kill(InfoPanel);
    if (auto manager = std::exchange(TransitionManager, nullptr)) manager->Dispose();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
