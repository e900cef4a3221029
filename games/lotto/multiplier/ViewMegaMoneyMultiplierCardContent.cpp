/*
 * Runs both steps of the multiplier card from one layout. Init resets the shared texts and
 * timeline, then the type in the init data chooses the step. In the pick step a number manager
 * handles the picking, and its submit event moves the top bar, brings in a loading panel and calls
 * the controller. In the reveal step an intro plays first, then the play button starts the
 * machine, the ball and the matching cell, after which the results panel slides in and the
 * complete button ends the game. The sequences made here share one id, so disposal can stop them
 * together.
 */
#include "games/lotto/multiplier/ViewMegaMoneyMultiplierCardContent.h"

#include <algorithm>
#include <cctype>

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/card/LottoCardNumberButton.h"
#include "games/lotto/card/LottoCardNumberManager.h"
#include "games/lotto/card/PickedNumberElement.h"
#include "games/lotto/multiplier/MegaMoneyMultiplierParts.h"
#include "games/lotto/multiplier/ViewMegaMoneyMultiplierCardController.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

using Data::CopyConstants;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewMegaMoneyMultiplierCardContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Cards.ViewMegaMoneyMultiplierCardContent");

// Lets one call serve scene objects and components: an object is switched itself, a component
// through the object that holds it, and a null part is ignored.
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        part->SetActive(shown);
    else
        part->sceneObject()->SetActive(shown);
}

void SetLocal(const std::shared_ptr<Engine::UI::RectTransform>& rect, float x, float y) {
    if (rect) rect->SetLocalPosition({x, y, rect->localPosition().z});
}

std::string Upper(std::string text) {
    // Taken as unsigned char because std::toupper is undefined for negative values other than EOF,
    // which bytes above 127 become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetButtonLabel(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button,
                    const std::string& text) {
    if (!button) return;
    if (auto label = button->SceneObject()->GetComponentInChildren<Engine::UI::Label>(true))
        label->SetText(text);
}

// The reward of each multiplier: the ball face and the top-bar cell it lights, and its two texts.
struct Reward {
    int32_t multiplier;
    // Copy keys and not finished texts; SetReward passes them through Copy.
    const char* header;
    const char* description;
};
// The position in this table is also the index of the ball face and of the top-bar cell, so 5 at
// index 2 shows the third face and lights the third cell. A new or moved row needs the same change
// in both lists of the layout.
constexpr Reward REWARDS[] = {
    {2, CopyConstants::CP_MEGAMONEY_REWARD_2X_HEADER, CopyConstants::CP_MEGAMONEY_REWARD_2X_DESCRIPTION},
    {4, CopyConstants::CP_MEGAMONEY_REWARD_4X_HEADER, CopyConstants::CP_MEGAMONEY_REWARD_4X_DESCRIPTION},
    {5, CopyConstants::CP_MEGAMONEY_REWARD_5X_HEADER, CopyConstants::CP_MEGAMONEY_REWARD_5X_DESCRIPTION},
    {10, CopyConstants::CP_MEGAMONEY_REWARD_10X_HEADER, CopyConstants::CP_MEGAMONEY_REWARD_10X_DESCRIPTION},
};

}  // namespace

// Takes the registered name from the member itself, so renaming a member also changes the name its
// field is registered under.
#define VEXLO_MM_FIELD(name) f.Field(#name, &ViewMegaMoneyMultiplierCardContent::name)

void ViewMegaMoneyMultiplierCardContent::DescribeFields(
    Engine::FieldTable<ViewMegaMoneyMultiplierCardContent>& f) {
    VEXLO_MM_FIELD(m_Visuals);
    VEXLO_MM_FIELD(IntroContainer);
    VEXLO_MM_FIELD(Splash);
    VEXLO_MM_FIELD(m_OfficialRules);
    VEXLO_MM_FIELD(m_SweepstakesFacts);
    VEXLO_MM_FIELD(m_CloseBtn);
    VEXLO_MM_FIELD(m_NumberContainer);
    VEXLO_MM_FIELD(m_NumberButton);
    VEXLO_MM_FIELD(m_PickedNumberCell);
    VEXLO_MM_FIELD(m_SelectedPicksContainer);
    VEXLO_MM_FIELD(m_ClearBtn);
    VEXLO_MM_FIELD(m_QuickPickBtn);
    VEXLO_MM_FIELD(m_ContinueBtn);
    VEXLO_MM_FIELD(m_LargeLogo);
    VEXLO_MM_FIELD(m_LoadingMultiplierModal);
    VEXLO_MM_FIELD(m_LoadingMultiplierHeader);
    VEXLO_MM_FIELD(m_Step1Header);
    VEXLO_MM_FIELD(m_Step1Description);
    VEXLO_MM_FIELD(m_Step2Topbar);
    VEXLO_MM_FIELD(m_Step2Header);
    VEXLO_MM_FIELD(m_Step2Description);
    VEXLO_MM_FIELD(m_Step2UpNextDescription);
    VEXLO_MM_FIELD(m_BackgroundMask);
    VEXLO_MM_FIELD(m_SmallLogo);
    VEXLO_MM_FIELD(m_Arrow);
    VEXLO_MM_FIELD(m_ArrowBulbsAnimator);
    VEXLO_MM_FIELD(m_ButtonAndTable);
    VEXLO_MM_FIELD(m_PlayBtn);
    VEXLO_MM_FIELD(m_MultiplierCells);
    VEXLO_MM_FIELD(m_MultiplierMachine);
    VEXLO_MM_FIELD(m_MultiplierMachineAnimator);
    VEXLO_MM_FIELD(m_SelectedMultiplierBall);
    VEXLO_MM_FIELD(m_MultiplierBallParticles);
    VEXLO_MM_FIELD(m_ResultsModal);
    VEXLO_MM_FIELD(m_ResultsHeader);
    VEXLO_MM_FIELD(m_ResultsDescription);
    VEXLO_MM_FIELD(m_RewardHeader);
    VEXLO_MM_FIELD(m_RewardDescription);
    VEXLO_MM_FIELD(m_CompleteBtn);
}

#undef VEXLO_MM_FIELD

std::string ViewMegaMoneyMultiplierCardContent::Copy(const std::string& key) const {
    const auto& locale = m_LocaleManager ? m_LocaleManager : AppContent::Instance()->LocaleManager;
    // With no locale at all the key itself becomes the text.
    return locale ? locale->GetCopy(key) : key;
}

void ViewMegaMoneyMultiplierCardContent::Init(
    const std::shared_ptr<MegaMoneyMultiplierCardInitData>& initData,
    const std::shared_ptr<ViewMegaMoneyMultiplierCardController>& controller) {
    m_InitData = initData;
    m_Controller = controller;
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence = Tweens::NewSequence();
    m_Sequence->SetId(TWEEN_ID);
    // Held back until the intro of the chosen step has added its tweens and calls Play.
    m_Sequence->Pause();
    if (m_Visuals) {
        // The width serves to park the panels one frame to the left, so it is read before either
        // step is set up.
        m_FrameWidth = m_Visuals->rect().width;
        m_FrameHeight = m_Visuals->rect().height;
    }
    // Runs before the step is set up and writes the 2X reward texts as defaults, which SetReward
    // may replace later.
    SetCopy();
    for (const auto& particles : m_MultiplierBallParticles)
        if (particles) particles->Stop();

    const std::string type = initData ? initData->Type : std::string();
    if (type == PHASE_1_ID) {
        m_Phase = 1;
        SetupPhase1();
    } else if (type == PHASE_2_ID) {
        m_Phase = 2;
        SetupPhase2();
    } else {
        m_Phase = 0;
        // An unknown type sets up neither step, so the timeline stays paused and no listener is
        // added here.
        Engine::Log::Error(PHASE_ERROR);
    }
}

void ViewMegaMoneyMultiplierCardContent::SetCopy() {
    SetButtonLabel(m_OfficialRules, Copy(CopyConstants::CP_RULES_LBL));
    SetButtonLabel(m_SweepstakesFacts, Copy(CopyConstants::CP_FACTS_LBL));
    SetButtonLabel(m_ClearBtn, Copy(CopyConstants::CP_CLEAR_BTN));
    SetButtonLabel(m_QuickPickBtn, Copy(CopyConstants::CP_QUICPICK_BTN));
    SetButtonLabel(m_CompleteBtn, Copy(CopyConstants::CP_CONTINUE_BTN));
    const auto set = [](const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    set(m_Step1Header, Upper(Copy(CopyConstants::CP_MEGAMONEY_STEP1_HEADER)));
    set(m_Step1Description, Copy(CopyConstants::CP_MEGAMONEY_STEP1_DESCRIPTION));
    set(m_Step2Header, Upper(Copy(CopyConstants::CP_MEGAMONEY_STEP2_HEADER)));
    set(m_Step2Description, Copy(CopyConstants::CP_MEGAMONEY_STEP2_DESCRIPTION));
    set(m_Step2UpNextDescription, Upper(Copy(CopyConstants::CP_MEGAMONEY_STEP2_DESCRIPTION_UP_NEXT)));
    set(m_LoadingMultiplierHeader, Copy(CopyConstants::CP_MEGAMONEY_LOADING_MULTIPLIER));
    set(m_RewardHeader, Copy(CopyConstants::CP_MEGAMONEY_REWARD_2X_HEADER));
    set(m_RewardDescription, Copy(CopyConstants::CP_MEGAMONEY_REWARD_2X_DESCRIPTION));
}

// ---- Pick step -------------------------------------------------------------------------------

void ViewMegaMoneyMultiplierCardContent::SetupPhase1() {
    m_LottoCardNumberManager = Make<Cards::LottoCardNumberManager>();
    LottoCardNumberManagerInitData data(m_ClearBtn, m_QuickPickBtn, m_ContinueBtn, m_NumberContainer,
                                        m_NumberButton, m_PickedNumberCell, m_SelectedPicksContainer);
    data.TotalNumbersToPickFrom = m_InitData->NumbersToPickFrom;
    data.NumbersToPick = m_InitData->NumbersToPick;
    data.NumberButtonAsset = NUMBER_BUTTON_ASSET;
    data.PickedNumberCellAsset = PICKED_NUMBER_CELL_ASSET;
    m_LottoCardNumberManager->Init(data);

    SetShown(m_LoadingMultiplierModal, false);
    // Parked one frame width to the left, from where HandleStepTransition slides it to x = 0.
    SetLocal(m_LoadingMultiplierModal, -m_FrameWidth, -50);
    SetShown(m_Step2Description, false);
    SetShown(m_Step2UpNextDescription, true);
    SetLocal(m_Step2Topbar, 0, -326);
    if (m_BackgroundMask) {
        m_BackgroundMask->SetSizeDelta({1440, 0});
        m_BackgroundMask->SetAnchoredPosition({0, -10});
    }
    // A braced list like this compiles only while its parts all have the same type.
    for (const auto& part :
         {m_ResultsModal, m_LoadingMultiplierModal, m_SmallLogo, m_MultiplierMachine, m_ButtonAndTable})
        SetShown(part, false);

    m_LottoCardNumberManager->OnSubmit.Add(this, &ViewMegaMoneyMultiplierCardContent::HandleStepTransition);
}

void ViewMegaMoneyMultiplierCardContent::HandleStepTransition(Engine::Object*,
                                                              const LottoCardSubmitGameEventArgs&) {
    auto transition = Tweens::NewSequence();
    transition->SetId(TWEEN_ID);
    // Bar and mask move together over 1 s and end where SetupPhase2 places them, so the reveal
    // step opens on the picture this step closes with.
    if (m_Step2Topbar) transition->Insert(0, Engine::Tweening::MoveLocalY(m_Step2Topbar, 240, 1));
    if (m_BackgroundMask)
        transition->Insert(0, Engine::Tweening::ResizeDelta(m_BackgroundMask, {1440, 590}, 1));
    // The controller is called only at the end of the motion, so the loading panel, if there is
    // one, is in place before the submit starts.
    transition->OnComplete(Engine::Bound(this, [this] {
        if (!m_LoadingMultiplierModal) {
            if (auto controller = m_Controller.lock()) controller->SubmitNumbers({});
            return;
        }
        SetShown(m_LoadingMultiplierModal, true);
        Engine::Tweening::MoveLocalX(m_LoadingMultiplierModal, 0, 0.2f)
            ->SetEase(Ease::OutQuad)
            ->SetId(TWEEN_ID)
            ->OnComplete(Engine::Bound(this, [this] {
                if (auto controller = m_Controller.lock()) controller->SubmitNumbers({});
            }));
    }));
}

void ViewMegaMoneyMultiplierCardContent::PlayPhase1Intro() {
    // Init has to come first, since it creates m_Sequence; without the timeline or the logo the
    // call does nothing.
    if (!m_Sequence || !m_LargeLogo) return;
    m_Sequence->Append(Engine::Tweening::Scale(m_LargeLogo, 1.0f, 2));
    m_Sequence->SetEase(Ease::OutBounce);
    m_Sequence->Play();
}

// ---- Reveal step -----------------------------------------------------------------------------

void ViewMegaMoneyMultiplierCardContent::CreatePickedNumbers(const IsComplete& complete) {
    // One cell for each pick, in the same order. Without a container the loop does not run and no
    // cell is made.
    for (size_t i = 0; i < m_InitData->Phase2PickedCards.size() && m_SelectedPicksContainer; ++i) {
        auto cell =
            Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<PickedNumberElement>(
                PICKED_NUMBER_CELL_ASSET);
        cell->Init(m_SelectedPicksContainer->transform());
        m_PickedNumberList.push_back(cell);
    }
    SetShown(m_PickedNumberCell, false);
    // Called before this method returns, which is why the callback in SetupPhase2 can hold a bare
    // this.
    if (complete) complete();
}

void ViewMegaMoneyMultiplierCardContent::SetupPhase2() {
    CreatePickedNumbers([this] {
        // Bounded by the cells and not the picks, as there may be no cells without a container;
        // pick i goes to cell i.
        for (size_t i = 0; i < m_PickedNumberList.size(); ++i)
            m_PickedNumberList[i]->ActivateCell(m_InitData->Phase2PickedCards[i],
                                                PickedNumberElement::State::UserPicked, 0);
    });

    SetLocal(m_Step2Topbar, 0, 240);
    if (m_BackgroundMask) m_BackgroundMask->SetSizeDelta({1440, 590});
    // Start pose of the intro: logo at scale 0, arrow 200 to the left, machine and table below
    // their places at -400. It has to be set before the timeline plays.
    if (m_SmallLogo) m_SmallLogo->SetLocalScale({0, 0, 0});
    if (m_Arrow) m_Arrow->SetAnchoredPosition({-200, 0});
    SetLocal(m_MultiplierMachine, 0, -1000);
    SetLocal(m_ButtonAndTable, 0, -650);
    SetLocal(m_ResultsModal, -m_FrameWidth, -50);
    SetShown(m_LoadingMultiplierModal, false);
    SetShown(m_Step2UpNextDescription, false);
    SetShown(m_Step2Description, true);
    // The pick step's grid and buttons have no part in the reveal.
    SetShown(m_NumberContainer, false);
    for (const auto& button : {m_ClearBtn, m_QuickPickBtn, m_ContinueBtn})
        SetShown(button, false);

    // The whole timeline is eased: the positions below are timeline positions.
    if (m_SmallLogo) m_Sequence->Insert(0, Engine::Tweening::Scale(m_SmallLogo, 1.0f, 0.5f));
    // With all parts present the timeline is 2.0 + 0.2 = 2.2 long. OutQuad runs fast at first:
    // position 1.0 is reached after 2.2 * (1 - sqrt(1 - 1.0 / 2.2)), about 0.58 s past the delay,
    // and not after 1 s.
    if (m_MultiplierMachine)
        m_Sequence->Insert(1.0f, Engine::Tweening::MoveLocalY(m_MultiplierMachine, -400, 0.5f));
    if (m_ButtonAndTable)
        m_Sequence->Insert(1.5f, Engine::Tweening::MoveLocalY(m_ButtonAndTable, -400, 0.5f));
    if (m_Arrow) m_Sequence->Insert(2.0f, Engine::Tweening::MoveAnchoredX(m_Arrow, 0, 0.2f));
    m_Sequence->SetDelay(INTRO_DELAY);
    m_Sequence->SetEase(Ease::OutQuad);
    // The play button gets its listener only when this fires, so the reveal cannot start while the
    // machine is still moving in.
    m_Sequence->OnComplete(Engine::Bound(this, [this] { HandleIntroComplete(); }));
    m_Sequence->Play();
}

void ViewMegaMoneyMultiplierCardContent::HandleIntroComplete() {
    if (m_PlayBtn) {
        // Removed before it is added, so a repeated call cannot leave the handler on twice.
        m_PlayBtn->OnClick.Remove(this, &ViewMegaMoneyMultiplierCardContent::HandlePlayBtnOnClick);
        m_PlayBtn->OnClick.Add(this, &ViewMegaMoneyMultiplierCardContent::HandlePlayBtnOnClick);
    }
    m_IsPlayListened = true;
    if (m_ArrowBulbsAnimator) m_ArrowBulbsAnimator->Play("Idle");
    if (m_MultiplierMachineAnimator) m_MultiplierMachineAnimator->Play("Idle");
    for (const auto& particles : m_MultiplierBallParticles)
        if (particles) particles->Play();
}

void ViewMegaMoneyMultiplierCardContent::SetReward(int32_t multiplier) {
    // Stays -1 for a multiplier outside the table: 10 gives 3, while 3 gives -1, which hides the
    // faces and lights no cell.
    m_RewardIndex = -1;
    for (size_t i = 0; i < std::size(REWARDS); ++i)
        if (REWARDS[i].multiplier == multiplier) m_RewardIndex = static_cast<int>(i);
    if (m_SelectedMultiplierBall) m_SelectedMultiplierBall->ShowBall(m_RewardIndex);
    // Any other multiplier keeps the 2X texts set at init.
    if (m_RewardIndex < 0) return;
    if (m_RewardHeader) m_RewardHeader->SetText(Copy(REWARDS[m_RewardIndex].header));
    if (m_RewardDescription) m_RewardDescription->SetText(Copy(REWARDS[m_RewardIndex].description));
}

void ViewMegaMoneyMultiplierCardContent::HandlePlayBtnOnClick() {
    // Off at once, so a second press cannot start a second reveal over the first.
    if (m_PlayBtn) m_PlayBtn->OnClick.Remove(this, &ViewMegaMoneyMultiplierCardContent::HandlePlayBtnOnClick);
    m_IsPlayListened = false;
    // Chosen before the animation: the ball needs its face before it rises, and the callback at
    // 4.75 reads m_RewardIndex.
    SetReward(m_InitData->Multiplier);
    if (m_MultiplierMachineAnimator) m_MultiplierMachineAnimator->Play("Reveal");
    const auto body = m_SelectedMultiplierBall ? m_SelectedMultiplierBall->RectTransformBody : nullptr;
    if (body) body->SetLocalPosition({0, -470, body->localPosition().z});

    auto reveal = Tweens::NewSequence();
    reveal->SetId(TWEEN_ID);
    if (body) {
        // The rise ends at 4.0 + 0.75 = 4.75, the position where shake, growth, flash and cell all
        // begin; changing one of these numbers means changing the others.
        reveal->Insert(4.0f, Engine::Tweening::MoveLocalY(body, 36, 0.75f));
        reveal->Insert(4.75f, Engine::Tweening::ShakePosition(body, 0.5f, 20, 50, 90, false, true));
        reveal->Insert(4.75f, Engine::Tweening::Scale(body, 1.5f, 0.2f));
    }
    reveal->InsertCallback(
        4.75f, Engine::Bound(this, [this] {
            if (m_MultiplierMachineAnimator) m_MultiplierMachineAnimator->Play("Flash");
            // An index of -1, or one past the cells in the layout, lights nothing.
            if (m_RewardIndex >= 0 && static_cast<size_t>(m_RewardIndex) < m_MultiplierCells.size())
                if (const auto& cell = m_MultiplierCells[static_cast<size_t>(m_RewardIndex)]) cell->Light();
        }));
    reveal->InsertCallback(5.0f, Engine::Bound(this, [this] {
                               for (const auto& particles : m_MultiplierBallParticles)
                                   if (particles) particles->Stop();
                           }));
    reveal->InsertCallback(REVEAL_SECONDS, Engine::Bound(this, [this] { ShowResults(); }));
    // Bends the whole timeline, so the numbers above are positions and not seconds since the
    // press; under OutQuad those before the end come sooner.
    reveal->SetEase(Ease::OutQuad);
}

void ViewMegaMoneyMultiplierCardContent::ShowResults() {
    m_IsRevealed = true;
    SetShown(m_ResultsModal, true);
    if (m_ResultsModal)
        Engine::Tweening::MoveLocalX(m_ResultsModal, 0, 0.2f)->SetEase(Ease::OutQuad)->SetId(TWEEN_ID);
    if (!m_CompleteBtn) return;
    m_CompleteBtn->OnClick.Remove(this, &ViewMegaMoneyMultiplierCardContent::HandleCompleteBtnOnClick);
    m_CompleteBtn->OnClick.Add(this, &ViewMegaMoneyMultiplierCardContent::HandleCompleteBtnOnClick);
}

void ViewMegaMoneyMultiplierCardContent::HandleCompleteBtnOnClick() {
    // One press completes the game once: the handler goes before the controller is called.
    if (m_CompleteBtn)
        m_CompleteBtn->OnClick.Remove(this, &ViewMegaMoneyMultiplierCardContent::HandleCompleteBtnOnClick);
    // The controller is held weakly, so this content does not keep it alive; once it is gone the
    // press has no further effect.
    if (auto controller = m_Controller.lock()) controller->CompleteGame();
}

void ViewMegaMoneyMultiplierCardContent::DisposeSelf() {
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence.reset();
    // Reaches the tweens that no member holds: the transition, the reveal and the sliding panels
    // carry this id.
    Tweens::Kill(TWEEN_ID);
    if (m_PlayBtn) m_PlayBtn->OnClick.Remove(this, &ViewMegaMoneyMultiplierCardContent::HandlePlayBtnOnClick);
    if (m_CompleteBtn)
        m_CompleteBtn->OnClick.Remove(this, &ViewMegaMoneyMultiplierCardContent::HandleCompleteBtnOnClick);
    if (m_LottoCardNumberManager) {
        // The listener comes off before the manager is disposed, so a submit during its disposal
        // cannot start the transition.
        m_LottoCardNumberManager->OnSubmit.Remove(this,
                                                  &ViewMegaMoneyMultiplierCardContent::HandleStepTransition);
        m_LottoCardNumberManager->Dispose();
    }
    m_LottoCardNumberManager.reset();
    m_PickedNumberList.clear();
    m_InitData.reset();
    OnSubmit.Clear();
    Path::ViewPathGameContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
