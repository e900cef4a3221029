/*
 * Registers the slot machine's layout type, binds its fields by key and animates the machine panel
 * in and out. DescribeFields maps layout keys to members, and InitView passes two of those
 * references on to a new transition manager. Init on that manager has to run before PlayIn or
 * PlayOut, as it records the two positions they move between. Both return their sequence, so the
 * caller can attach its own completion handler.
 */
#include "games/instantwin/slots/ViewSlotMachineContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/slots/SlotMachinePayLine.h"
#include "games/instantwin/slots/SlotMachineReel.h"
#include "rewards/util/AspectRatioUtil.h"

namespace Vexlo::Lotto::Game::SlotMachine {

namespace Tw = Engine::Tweening;

namespace {
// The constant exists for its initializer, which registers the type under this name during static
// initialization.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewSlotMachineContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Game.SlotMachine.ViewSlotMachineContent");
}

// The member's name doubles as the field's key, so renaming a member also changes the key the
// layout has to supply.
#define VEXLO_SLOT_FIELD(name) f.Field(#name, &ViewSlotMachineContent::name)

void ViewSlotMachineContent::DescribeFields(Engine::FieldTable<ViewSlotMachineContent>& f) {
    VEXLO_SLOT_FIELD(ReelContainer);
    VEXLO_SLOT_FIELD(PayLineContainer);
    VEXLO_SLOT_FIELD(LineBetPanel);
    VEXLO_SLOT_FIELD(TournamentPanel);
    VEXLO_SLOT_FIELD(BalancePanel);
    VEXLO_SLOT_FIELD(TitleAndLinksContainer);
    VEXLO_SLOT_FIELD(SubmitHandle);
    VEXLO_SLOT_FIELD(ReelLayoutGroup);
    VEXLO_SLOT_FIELD(CoinBalanceLbl);
    VEXLO_SLOT_FIELD(LinesLbl);
    VEXLO_SLOT_FIELD(LineBetLbl);
    VEXLO_SLOT_FIELD(TotalBetLbl);
    VEXLO_SLOT_FIELD(WinLbl);
    VEXLO_SLOT_FIELD(LineBetWinAmountLbl);
    VEXLO_SLOT_FIELD(TournamentWinAmountLbl);
    VEXLO_SLOT_FIELD(GameScoreLbl);
    VEXLO_SLOT_FIELD(SpinsLbl);
    VEXLO_SLOT_FIELD(SpinButtonImg);
    VEXLO_SLOT_FIELD(SpinButtonPressedImg);
    VEXLO_SLOT_FIELD(Background);
    VEXLO_SLOT_FIELD(SlotTitleLogo);
    VEXLO_SLOT_FIELD(LinesUpBtn);
    VEXLO_SLOT_FIELD(LinesDownBtn);
    VEXLO_SLOT_FIELD(LineBetUpBtn);
    VEXLO_SLOT_FIELD(LineBetDownBtn);
    VEXLO_SLOT_FIELD(MoreCoinsBtn);
    VEXLO_SLOT_FIELD(SubmitScoreBtn);
    VEXLO_SLOT_FIELD(SubmitBtn);
    VEXLO_SLOT_FIELD(SubmitHandleBtn);
    VEXLO_SLOT_FIELD(ViewPayTableBtn);
    VEXLO_SLOT_FIELD(HowToPlayBtn);
    VEXLO_SLOT_FIELD(RulesBtn);
    VEXLO_SLOT_FIELD(FactsBtn);
    VEXLO_SLOT_FIELD(VolumeBtn);
    VEXLO_SLOT_FIELD(SlotMachineReelCopy);
    VEXLO_SLOT_FIELD(SlotMachinePayLineCopy);
    // These keys contain a dot, so the macro cannot make them from a member name.
    f.Field("TransitionManager.Visuals", &ViewSlotMachineContent::TmVisuals);
    f.Field("TransitionManager.Background", &ViewSlotMachineContent::TmBackground);
}

void ViewSlotMachineContent::InitView() {
    TransitionManager = Make<ViewSlotMachineTransitionManager>();
    TransitionManager->Visuals = TmVisuals;
    TransitionManager->Background = TmBackground;
}

void ViewSlotMachineContent::DisposeSelf() {
    if (auto manager = std::exchange(TransitionManager, nullptr)) manager->Dispose();
    BaseLottoUGUIContent::DisposeSelf();
}

// The position found in the layout is the resting one: a y of 0 is stored as the start and -1200
// as the end. A second call would take the lowered position for the resting one and store -1200
// and -2400.
void ViewSlotMachineTransitionManager::Init() {
    if (Visuals) {
        Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
        m_VisualsStartPos = Visuals->anchoredPosition();
        m_VisualsEndPos = m_VisualsStartPos - Engine::Vector2{0, DROP};
        Visuals->SetAnchoredPosition(m_VisualsEndPos);
    }
    if (Background) Background->SetAlpha(0);
}

// The background fades in from 0.5 to 1.0 seconds and the panel rises from 0.75 to 1.25, so they
// overlap. A missing part only loses its own tween.
std::shared_ptr<Tw::Sequence> ViewSlotMachineTransitionManager::PlayIn() {
    KillSequence();
    m_Sequence = Tw::Tweens::NewSequence();
    if (Background) m_Sequence->Insert(0.5f, Tw::Fade(Background, 1.0f, 0.5f));
    if (Visuals)
        m_Sequence->Insert(0.75f,
                           Tw::MoveAnchoredY(Visuals, m_VisualsStartPos.y, 0.5f)->SetEase(Tw::Ease::OutQuad));
    return m_Sequence;
}

// The panel falls from 0 to 0.5 seconds and the background fades from 0.5 to 1.0, so the backdrop
// stays until the panel is down. KillSequence comes first so that entrance and exit do not both
// drive the panel's y.
std::shared_ptr<Tw::Sequence> ViewSlotMachineTransitionManager::PlayOut() {
    KillSequence();
    m_Sequence = Tw::Tweens::NewSequence();
    if (Visuals)
        m_Sequence->Insert(0.0f,
                           Tw::MoveAnchoredY(Visuals, m_VisualsEndPos.y, 0.5f)->SetEase(Tw::Ease::InBack));
    if (Background) m_Sequence->Insert(0.5f, Tw::Fade(Background, 0.0f, 0.5f));
    return m_Sequence;
}

void ViewSlotMachineTransitionManager::DisposeSelf() {
    KillSequence();
    Visuals.reset();
    Background.reset();
}

}  // namespace Vexlo::Lotto::Game::SlotMachine
