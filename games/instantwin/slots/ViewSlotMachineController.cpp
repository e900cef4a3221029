/*
 * Drives one slot machine screen from preloading to exit, for tournament games with a set number
 * of spins and for casual games played from a coin balance. A press goes through SpinOrSlam, which
 * spends a spin or the bet, calls the server and starts the reels. The answer is turned into
 * result strips, after which the frame handler stops the first reel and each stop triggers the
 * next. The last stop starts WinSequence, whose completion clears the spin's flags and leads on to
 * the next spin or to submission. Those flags guard the whole cycle and have to be reset together.
 */
#include "games/instantwin/slots/ViewSlotMachineController.h"

#include <algorithm>
#include <string>

#include "ads/framework/AdWaterfallVO.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/IAdHandle.h"
#include "ads/framework/WaterfallHandle.h"
#include "assets/caching/GetCachedSpriteSheetCommand.h"
#include "assets/management/AssetManager.h"
#include "assets/services/BaseMediator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture2D.h"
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
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/SerializationException.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/slots/CashValueVO.h"
#include "games/instantwin/slots/SlotMachinePayLine.h"
#include "games/instantwin/slots/SlotMachineReel.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/instantwin/slots/SlotPayoutModalController.h"
#include "games/instantwin/slots/SlotPlayResultVO.h"
#include "games/instantwin/slots/SlotReelSpriteSheetVO.h"
#include "games/instantwin/slots/SlotsPaytableServiceCommand.h"
#include "games/instantwin/slots/ViewSlotMachineContent.h"
#include "games/instantwin/slots/ViewSlotMachineInitData.h"
#include "games/keno/commands/PlayerGMT.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "path/data/CachedImageVO.h"
#include "path/data/CachedSpriteSheetVO.h"
#include "path/data/CompleteSlotMachineSRVO.h"
#include "path/data/SlotMachineMoreCoinsSRVO.h"
#include "path/data/SlotPaytableDataVO.h"
#include "path/data/SpinSlotMachineSRVO.h"
#include "path/data/SubmitCasualSlotsScoreSRVO.h"
#include "path/data/VexloPrizeVO.h"
#include "rewards/modals/HowToPlayModalController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/RewardErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/net/services/CompleteSlotMachineService.h"
#include "server/net/services/SlotMachineMoreCoinsService.h"
#include "server/net/services/SpinSlotMachineService.h"
#include "server/net/services/SubmitCasualSlotsScoreService.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/screens/GenericErrorController.h"

namespace Vexlo::Lotto::Game::SlotMachine {

using Data::CopyConstants;
using Data::GenericErrorDataVO;
using Data::GenericErrorDataVOExtensions;
using Data::RewardErrorDataVO;
using Data::RewardErrorDataVOExtensions;
using Tarsil::DelayedExecution::UpdateHandle;
namespace Tw = Engine::Tweening;

namespace {
constexpr char TAG[] = "[ViewSlotMachineController] ";

// These helpers accept null, so a layout that lacks an element loses that element only and the
// callers need no checks of their own.
void Show(const std::shared_ptr<Engine::Component>& part, bool shown) {
    if (part && part->sceneObject()) part->sceneObject()->SetActive(shown);
}
void SetLabel(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
// Changes the alpha alone and writes the other colour channels back as they were read.
void SetAlpha(const std::shared_ptr<Engine::UI::Graphic>& graphic, float alpha) {
    if (!graphic) return;
    auto c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}
// The label is looked up among the button's children; a button without one keeps its look and
// nothing is reported.
void Caption(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button, const std::string& text) {
    if (!button || !button->SceneObject()) return;
    if (auto label = button->SceneObject()->GetComponentInChildren<Engine::UI::Label>()) label->SetText(text);
}
}  // namespace

// The base class is initialized first and gets its own copy of the pointer, so moving initData
// into the member afterwards is sound. Reversing that would hand the base a null pointer.
ViewSlotMachineController::ViewSlotMachineController(std::shared_ptr<ViewSlotMachineInitData> initData)
    : ViewPathGameController(initData, CONTENT_GROUP, LAYOUT, {COMMON_LIBRARY, BG_LIBRARY}),
      m_initData(std::move(initData)) {
    SlotMachine = m_initData ? m_initData->SlotMachine : nullptr;
    // An empty machine stands in when there is no init data, which is why the rest of the class
    // dereferences SlotMachine without a check.
    if (!SlotMachine) SlotMachine = std::make_shared<Game::SlotMachineVO>();
    SlotMachineNumberOfSpins = m_initData ? m_initData->NumberOfSpins : 0;
    m_MoreCoinsBonus = SlotMachine->GetCoinsAmount;
    // Despite its capitals this is a member set per machine, not a constant.
    SCORE_THRESHOLD = SlotMachine->ScoreThreshold;
}

// Without a locale manager the key itself is returned, so a caption shows its key and does not
// stay blank.
std::string ViewSlotMachineController::Copy(const std::string& key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

void ViewSlotMachineController::TrackEvent(const std::string& event) {
    if (const auto& tracking = AppContent::Instance()->TrackingManager) tracking->TrackEvent(event);
}

// ---- Loading and set-up ----------------------------------------------------------------------

void ViewSlotMachineController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) {
    // The pay table and the theme's sprite sheet join the preload chain, so both have been
    // attempted before the screen is set up. Without init data the pay table is requested for
    // machine 0 with an empty theme group.
    ViewPathGameController::PreloadContentHook(preloadContentCommand, libraryHandle);
    auto paytable = Make<SlotsPaytableServiceCommand>(
        m_initData ? m_initData->MachineId : 0, m_initData ? m_initData->ThemeCacheGroup : std::string());
    // The command stores this listener, so capturing a shared_ptr to it would make the command own
    // itself and never be freed. The weak pointer avoids that cycle.
    std::weak_ptr<SlotsPaytableServiceCommand> weak = paytable;
    paytable->OnComplete().Add(this, [this, weak] {
        auto command = weak.lock();
        if (!command) return;
        // The results are copied here because the pay table modal needs them long after the
        // command is gone.
        m_PaytableData = command->Data();
        m_PaytableImages = command->CachedImageVOs();
    });
    preloadContentCommand->AppendCommand(paytable);
    FetchCachedSpriteSheet(preloadContentCommand, THEME_REEL_SPRITE_SHEET, SlotMachine->ReelSpriteSheetPath,
                           SlotMachine->ReelSpriteSheetJSONPath);
}

// Sets the screen up once its layout exists. Reels come first, since the pay lines are drawn
// through them; SetGameMode comes late because it fills in the labels and the win amount's
// positions that later animations rely on. Without slot machine content it logs and stops, leaving
// the loader up.
void ViewSlotMachineController::InitAfterPrefabLoadComplete() {
    ViewPathGameController::InitAfterPrefabLoadComplete();
    // Notices are held back from here until PlayInComplete allows them again, so that none
    // interrupts a half-built screen.
    SuppressAndLogMessages();
    m_Content = GetContent<ViewSlotMachineContent>();
    m_UpdateHandle = UpdateHandle::Create(UPDATE_HANDLE);
    if (!m_Content) {
        Engine::Log::Error(std::string(TAG) + "the layout has no slot machine content");
        return;
    }
    const auto& c = m_Content;
    Show(c->SpinButtonImg, true);
    Show(c->SpinButtonPressedImg, false);
    Caption(c->RulesBtn, Copy(CopyConstants::CP_RULES_LBL));
    Caption(c->FactsBtn, Copy(CopyConstants::CP_FACTS_LBL));
    Caption(c->HowToPlayBtn, Copy(CopyConstants::CP_HOW_TO_PLAY_LBL));
    Caption(c->ViewPayTableBtn, Copy(CopyConstants::CP_VIEW_PAYTABLE_LBL));
    Show(c->RulesBtn, SlotMachine->IsTournament);
    Show(c->FactsBtn, SlotMachine->IsTournament);

    ApplyCachedImage(SlotMachine->BackgroundPath, c->Background);
    ApplyCachedImage(SlotMachine->LogoPath, c->SlotTitleLogo);
    // A missing sheet is logged but does not stop the set-up: BuildReels copes with null and
    // passes a null texture and frame map on to the reels.
    if (!HasCachedSpriteSheet(THEME_REEL_SPRITE_SHEET))
        Engine::Log::Error(std::string(TAG) +
                           "the reel sprite sheet or its frame map did not load; the reels are empty");
    BuildReels(RetrieveCachedSpriteSheet(THEME_REEL_SPRITE_SHEET));
    const auto payLines = static_cast<int32_t>(SlotMachine->PayLineDefinitions.size());
    // The opening bet is made by stepping up and letting UpdateValue cut it to the machine's
    // limits. Counting from 0, a machine with 9 lines and a maximum bet of 10 opens with 3 lines
    // at 5, a total of 15; one with a single line opens with 1 line. The total is right only after
    // the second call, as each call multiplies both values.
    UpdateValue(m_Lines, c->LinesLbl, 3, 1, payLines);
    UpdateValue(m_LineBet, c->LineBetLbl, 5, 1, SlotMachine->MaxBetPerLine);

    Show(c->SlotMachinePayLineCopy, false);
    // The lines take their x from the reels' positions, and the short delay gives the layout group
    // time to arrange the reels.
    m_UpdateHandle->CallLaterSeconds(0.1f, Engine::Bound(this, [this] { BuildPayLines(); }));

    if (c->TransitionManager) c->TransitionManager->Init();

    // The default record is kept for casual games, for a missing or empty configuration and for
    // one that does not parse, because the assignment below happens only when the constructor
    // returns. The pay table modal can thus count on an object being there.
    m_PaytableCashValueVO = std::make_shared<CashValueVO>();
    if (SlotMachine->IsTournament && m_initData && m_initData->ConfigVO && !m_initData->ConfigVO->empty()) {
        try {
            m_PaytableCashValueVO = std::make_shared<CashValueVO>(*m_initData->ConfigVO);
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string(TAG) + "the cash value record does not read: " + e.what());
        }
    }
    if (!SlotMachine->IsTournament) TrackEvent(Data::TrackingConstants::KENO_TIMEWASTER_START);
    SetGameMode();
    AppContent::Instance()->HideViewLottoLoader();
}

// Creates the reels, at most MAX_REELS, and gives each the same texture and frame map. Up to three
// reels use the wide-machine spacing and position set aside for few reels; four or more use the
// five-reel values.
void ViewSlotMachineController::BuildReels(const std::shared_ptr<Data::CachedSpriteSheetVO>& sheet) {
    const auto& c = m_Content;
    const bool few = SlotMachine->ReelCount <= 3;
    if (c->ReelLayoutGroup) c->ReelLayoutGroup->SetSpacing(few ? THREE_REEL_SPACING : FIVE_REEL_SPACING);
    if (c->ReelContainer)
        c->ReelContainer->SetAnchoredPosition({0, few ? THREE_REEL_CONTAINER_POS : FIVE_REEL_CONTAINER_POS});
    const auto texture = sheet && sheet->ImageVO ? sheet->ImageVO->Image() : nullptr;
    const auto frames = sheet && sheet->JsonVO ? sheet->JsonVO->Json : nullptr;
    int32_t count = SlotMachine->ReelCount;
    if (count < 0 || count > MAX_REELS) {
        Engine::Log::Error(std::string(TAG) + "a machine of " + std::to_string(count) + " reels; at most " +
                           std::to_string(MAX_REELS) + " are shown");
        // A negative count becomes 0 and one above the limit becomes MAX_REELS, so the loop and
        // the later size comparison work on a valid number.
        count = std::clamp(count, 0, MAX_REELS);
    }
    // Too few definitions are only logged; the loop still creates every reel.
    if (static_cast<size_t>(count) > SlotMachine->ReelDefinitions.size())
        Engine::Log::Error(std::string(TAG) + "the machine defines " +
                           std::to_string(SlotMachine->ReelDefinitions.size()) + " of its " +
                           std::to_string(count) + " reels");
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    for (int32_t i = 0; i < count; ++i) {
        auto reel = assets->CreateUnmanagedComponent<SlotMachineReel>(SlotMachineReel::LAYOUT);
        if (!reel) {
            Engine::Log::Error(std::string(TAG) + "no reel layout " + SlotMachineReel::LAYOUT);
            // Reels already made are kept. Everything later loops over m_Reels and not over
            // ReelCount, so it works with however many were created.
            break;
        }
        if (c->ReelContainer) reel->transform()->SetParent(c->ReelContainer, false);
        // The reel has just been given a new parent without keeping its world position, so its
        // local transform is reset to a neutral one.
        reel->transform()->SetLocalPosition({0, 0, 0});
        reel->transform()->SetLocalEulerAngles({0, 0, 0});
        reel->transform()->SetLocalScale({1, 1, 1});
        reel->SceneObject()->SetName("Reel" + std::to_string(i));
        reel->Init(i, SlotMachine, texture, frames);
        m_Reels.push_back(reel);
    }
    Show(c->SlotMachineReelCopy, false);
}

// Runs from a delayed call, so the screen may have been disposed in the meantime; the first check
// covers that. Each definition is turned into one point per reel before any object is made, so a
// line that does not fit leaves nothing half built.
void ViewSlotMachineController::BuildPayLines() {
    if (!m_Content || IsDisposed()) return;
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    for (const auto& definition : SlotMachine->PayLineDefinitions) {
        if (!definition) continue;
        std::vector<Engine::Vector2> points;
        // A definition needs at least one row for each reel; surplus entries are ignored. On three
        // reels the rows 0, 1, 0 give three points, each with its reel's x and the y of that row.
        // A row below 0 or past the reel's visible rows rejects the whole line.
        bool fits = definition->PayLine.size() >= m_Reels.size();
        for (size_t r = 0; fits && r < m_Reels.size(); ++r) {
            const int32_t row = definition->PayLine[r];
            const auto& rows = m_Reels[r]->LinePositions();
            if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
                fits = false;
                break;
            }
            points.push_back({m_Reels[r]->transform()->localPosition().x, rows[static_cast<size_t>(row)].y});
        }
        if (!fits) {
            Engine::Log::Error(std::string(TAG) + "pay line " + std::to_string(definition->ID) +
                               " does not name a visible row of every reel; not drawn");
            // One bad definition costs only its own line, while a missing line layout below ends
            // the loop, since no further line could be created either.
            continue;
        }
        auto line = assets->CreateUnmanagedComponent<SlotMachinePayLine>(SlotMachinePayLine::LAYOUT);
        if (!line) {
            Engine::Log::Error(std::string(TAG) + "no pay-line layout " + SlotMachinePayLine::LAYOUT);
            return;
        }
        line->SceneObject()->SetActive(true);
        if (m_Content->PayLineContainer) line->transform()->SetParent(m_Content->PayLineContainer, false);
        line->transform()->SetLocalPosition({0, 0, 0});
        line->transform()->SetLocalEulerAngles({0, 0, 0});
        line->transform()->SetLocalScale({1, 1, 1});
        line->SceneObject()->SetName("PayLine" + std::to_string(definition->ID));
        line->Init(definition->ID, definition->LineColor, points, definition->PayLine,
                   SlotMachine->ReelCount == 3 ? SlotMachineReel::THREE_REEL_WIDTH
                                               : SlotMachineReel::FIVE_REEL_WIDTH);
        // WinSequence looks lines up by this ID, which is the PayLineId in the server's result. If
        // two definitions share an ID, the later one takes the entry.
        m_PayLines[definition->ID] = line;
    }
}

// Steps a value, limits it to the given range and recomputes the total bet. With a maximum of 9,
// stepping up from 9 gives 10 and then 9 again; stepping down from 1 gives 0 and then 1. The value
// is taken by reference, so m_Lines or m_LineBet must be up to date before the multiplication.
void ViewSlotMachineController::UpdateValue(int32_t& value, const std::shared_ptr<Engine::UI::Label>& label,
                                            int32_t increment, int32_t minValue, int32_t maxValue) {
    value += increment;
    if (value < minValue || value > maxValue) value = value < minValue ? minValue : maxValue;
    SetLabel(label, std::to_string(value));
    m_TotalBet = m_Lines * m_LineBet;
    if (m_Content) SetLabel(m_Content->TotalBetLbl, std::to_string(m_TotalBet));
}

// Shows the panels of one mode and hides those of the other, then loads the opening numbers. It
// reads m_Content without a check, so it may run only after the content has been found.
void ViewSlotMachineController::SetGameMode() {
    const auto& c = m_Content;
    const bool tournament = SlotMachine->IsTournament;
    if (c->TitleAndLinksContainer) {
        // Both anchors and the pivot get the same point, which centres the title in a tournament
        // and puts it at the left edge in a casual game.
        const Engine::Vector2 anchor = tournament ? Engine::Vector2{0.5f, 0.5f} : Engine::Vector2{0, 0.5f};
        c->TitleAndLinksContainer->SetAnchorMin(anchor);
        c->TitleAndLinksContainer->SetAnchorMax(anchor);
        c->TitleAndLinksContainer->SetPivot(anchor);
    }
    if (c->TournamentPanel) c->TournamentPanel->sceneObject()->SetActive(tournament);
    if (c->LineBetPanel) c->LineBetPanel->sceneObject()->SetActive(!tournament);
    if (c->BalancePanel) c->BalancePanel->sceneObject()->SetActive(!tournament);
    const auto& amount = tournament ? c->TournamentWinAmountLbl : c->LineBetWinAmountLbl;
    if (amount) {
        amount->SetText("");
        SetAlpha(amount, 0);
        // DOTournamentScorePlus moves the amount from this resting position to one 50 higher and
        // puts it back each time, so the position is recorded before any animation has moved the
        // label.
        m_WinAmountStartPos = amount->rectTransform()->anchoredPosition();
        m_WinAmountEndPos = m_WinAmountStartPos + Engine::Vector2{0, 50};
    }
    // The same StartingScore means points in a tournament and coins in a casual game.
    if (tournament) {
        m_ScoreTotal = SlotMachine->StartingScore;
        m_SpinsLeft = SlotMachineNumberOfSpins;
        SetLabel(c->GameScoreLbl, std::to_string(m_ScoreTotal));
        SetLabel(c->SpinsLbl, std::to_string(m_SpinsLeft));
    } else {
        m_CoinBalance = SlotMachine->StartingScore;
        SetLabel(c->CoinBalanceLbl, std::to_string(m_CoinBalance));
        SetLabel(c->WinLbl, "0");
        ShowMoreCoinsButton();
    }
}

// The comparison is strict: with a threshold of 50 the button shows at 49 coins and is hidden at
// 50.
void ViewSlotMachineController::ShowMoreCoinsButton() {
    if (m_Content) Show(m_Content->MoreCoinsBtn, m_CoinBalance < SCORE_THRESHOLD);
}

// ---- Transitions -------------------------------------------------------------------------------

void ViewSlotMachineController::PlayIn() {
    // Without a manager the step after the animation runs at once, so a layout lacking those
    // references still opens.
    const auto manager = m_Content ? m_Content->TransitionManager : nullptr;
    if (!manager) return PlayInComplete();
    m_TransitionSequence = manager->PlayIn();
    m_TransitionSequence->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

void ViewSlotMachineController::PlayInComplete() {
    // Known before the base's play-in event, on which the group runs InitAfterPlayInComplete.
    m_FinishedAtPlayIn = SlotMachine->IsTournament && SlotMachineNumberOfSpins < 1;
    ViewPathGameController::PlayInComplete();
    // A tournament entered with no spins left goes straight to submission. It neither registers
    // for notices nor allows them.
    if (m_FinishedAtPlayIn) {
        SubmitSlots();
        return;
    }
    if (const auto& hud = AppContent::Instance()->HUDMediator()) {
        hud->Register(std::static_pointer_cast<ViewSlotMachineController>(shared_from_this()));
        // Remembers that the HUD mediator holds this controller, so PlayOut and DisposeSelf
        // unregister it once between them.
        m_IsRegistered = true;
    }
    AllowMessagesAndHandleMissed();
}

void ViewSlotMachineController::InitAfterPlayInComplete() {
    ViewPathGameController::InitAfterPlayInComplete();
    // A game finished at once takes no more spins.
    if (!m_FinishedAtPlayIn) AddListeners();
}

// Leaves the mediator and closes the modals before the exit animation starts, so no notice or pay
// table turns up over a departing screen. Clearing m_IsRegistered keeps DisposeSelf from
// unregistering again.
void ViewSlotMachineController::PlayOut() {
    if (m_IsRegistered)
        if (const auto& hud = AppContent::Instance()->HUDMediator()) hud->Unregister(this);
    m_IsRegistered = false;
    CloseModals();
    const auto manager = m_Content ? m_Content->TransitionManager : nullptr;
    if (!manager) return PlayOutComplete();
    m_TransitionSequence = manager->PlayOut();
    m_TransitionSequence->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

// Each member is emptied and its dismiss listener cleared before Close, so the listener that
// resets the member does not run for a close started here. A modal that is already disposed is
// left alone.
void ViewSlotMachineController::CloseModals() {
    if (auto modal = std::exchange(m_HowToModal, nullptr)) {
        modal->OnDismiss.Clear();
        if (!modal->IsDisposed()) modal->Close();
    }
    if (auto modal = std::exchange(m_PaytableController, nullptr)) {
        modal->OnDismiss.Clear();
        if (!modal->IsDisposed()) modal->Close();
    }
}

// ---- Listeners ---------------------------------------------------------------------------------

void ViewSlotMachineController::Listen(const Button& button, std::function<void()> handler, bool submit) {
    // Keeps the button together with its token, because removal needs both. Submit buttons go into
    // a list of their own: during a spin they are bound while the others are not.
    if (!button) return;
    auto token = button->OnClick.Add(this, [handler = std::move(handler)] { handler(); });
    (submit ? m_SubmitListeners : m_Listeners).emplace_back(button, token);
}

void ViewSlotMachineController::AddListeners() {
    // Starting with a removal makes repeated calls harmless; otherwise a button bound twice would
    // handle one click two times.
    RemoveListeners();
    if (!m_Content) return;
    const auto& c = m_Content;
    Listen(c->RulesBtn, [this] { HandleRulesBtnOnClick(); });             // lifetime: bound by Add(this)
    Listen(c->FactsBtn, [this] { HandleFactsBtnOnClick(); });             // lifetime: bound by Add(this)
    Listen(c->HowToPlayBtn, [this] { HandleHowToPlayOnClick(); });        // lifetime: bound by Add(this)
    Listen(c->ViewPayTableBtn, [this] { HandleViewPayTableOnClick(); });  // lifetime: bound by Add(this)
    Listen(c->MoreCoinsBtn, [this] { HandleMoreCoinsOnClick(); });        // lifetime: bound by Add(this)
    Listen(c->SubmitScoreBtn, [this] { HandleSubmitScoreOnClick(); });    // lifetime: bound by Add(this)
    // The limits are read once here and copied into the handlers along with each step.
    const int32_t lines = static_cast<int32_t>(SlotMachine->PayLineDefinitions.size());
    const int32_t bets = SlotMachine->MaxBetPerLine;
    struct Step {
        Button button;
        // Points at a member of the controller. It stays valid because the handlers are bound to
        // the controller's lifetime.
        int32_t* value;
        std::shared_ptr<Engine::UI::Label> label;
        int32_t increment, maximum;
    };
    // Four buttons share one handler that differs only in its data: lines up at 3 of 9 calls
    // UpdateValue with m_Lines, 1, 1 and 9, giving 4.
    for (const auto& step : {Step{c->LinesUpBtn, &m_Lines, c->LinesLbl, 1, lines},
                             Step{c->LinesDownBtn, &m_Lines, c->LinesLbl, -1, lines},
                             Step{c->LineBetUpBtn, &m_LineBet, c->LineBetLbl, 1, bets},
                             Step{c->LineBetDownBtn, &m_LineBet, c->LineBetLbl, -1, bets}})
        Listen(step.button,
               // lifetime: Listen adds it with Add(this)
               [this, step] { UpdateValue(*step.value, step.label, step.increment, 1, step.maximum); });
    Listen(c->VolumeBtn, [] { Engine::Log::Info("Handle Volume Btn On Click"); });
    m_ListenersAdded = true;
    AddSubmitListeners();
}

// Each handler carries its own button, so AnimatePress can tell the spin button from the handle.
// It can be called alone, as SpinOrSlam does after taking all listeners off.
void ViewSlotMachineController::AddSubmitListeners() {
    RemoveSubmitListeners();
    if (!m_Content) return;
    const auto spin = m_Content->SubmitBtn;
    const auto handle = m_Content->SubmitHandleBtn;
    Listen(
        spin, [this, spin] { HandleSpinPress(spin); }, true);  // lifetime: bound by Add(this)
    Listen(
        handle, [this, handle] { HandleSpinPress(handle); }, true);  // lifetime: bound by Add(this)
    m_SubmitListenersAdded = true;
}

// Also takes off the per-frame handler, not just the clicks. A call made while reels spin would
// therefore keep HandleSpinFrame from stopping them.
void ViewSlotMachineController::RemoveListeners() {
    if (m_FrameToken && m_UpdateHandle) m_UpdateHandle->OnUpdate.Remove(m_FrameToken);
    // Zero means that no frame handler is bound; HandlePostRegistrationSuccess tests for it before
    // adding one.
    m_FrameToken = 0;
    for (const auto& [button, token] : m_Listeners)
        if (button) button->OnClick.Remove(token);
    m_Listeners.clear();
    m_ListenersAdded = false;
    RemoveSubmitListeners();
}

void ViewSlotMachineController::RemoveSubmitListeners() {
    for (const auto& [button, token] : m_SubmitListeners)
        if (button) button->OnClick.Remove(token);
    m_SubmitListeners.clear();
    m_SubmitListenersAdded = false;
}

// ---- The spin ----------------------------------------------------------------------------------

void ViewSlotMachineController::HandleSpinPress(const Button& sender) {
    // Set from the first press until the win sequence ends or the bet is refused, so further
    // presses in between do nothing. SubmitSlots reads the same flag to learn whether a spin is
    // under way.
    if (m_DidSubmit) return;
    m_DidSubmit = true;
    SuppressAndLogMessages();
    SpinOrSlam(sender);
}

// Starts a spin when none is running, and otherwise hurries the running one to its end. The second
// path needs the server's result and works once per spin.
void ViewSlotMachineController::SpinOrSlam(const Button& sender) {
    if (m_CanSlam) {
        if (!m_HasResults || m_HasSlammed) return;
        // Besides preventing a second slam, this flag lifts the two-second minimum in
        // HandleSpinFrame and makes the last reel ask for the short win sequence.
        m_HasSlammed = true;
        AnimatePress(sender);
        if (m_IsSpinComplete)
            WinSequence(true);
        else
            Slam();
        return;
    }
    // Both flags are set here and cleared together, in the refusal for lack of coins and at the
    // end of the win sequence. HandleOnDrawNotificationButton relies on that pairing.
    m_IsSubmissionPending = true;
    m_CanSlam = true;
    AnimatePress(sender);
    // The removal has to precede HandlePostRegistrationSuccess, which adds the frame handler; the
    // other way round that handler would be taken off and the reels would never be told to stop.
    RemoveListeners();
    AddSubmitListeners();
    HandlePostRegistrationSuccess();
}

// Shows the control as pressed for 0.15 seconds: the spin button swaps its two images, the handle
// is squeezed to 70 percent of its height. With a null sender, as in a slam from the draw notice,
// nothing is animated.
void ViewSlotMachineController::AnimatePress(const Button& sender) {
    if (!sender || !m_Content || !m_UpdateHandle) return;
    const auto& c = m_Content;
    if (sender == c->SubmitBtn) {
        Show(c->SpinButtonPressedImg, true);
        Show(c->SpinButtonImg, false);
        m_UpdateHandle->CallLaterSeconds(0.15f, Engine::Bound(this, [this] {
                                             Show(m_Content->SpinButtonPressedImg, false);
                                             Show(m_Content->SpinButtonImg, true);
                                         }));
    } else if (sender == c->SubmitHandleBtn && c->SubmitHandle) {
        c->SubmitHandle->SetLocalScale({1, 0.7f, 1});
        m_UpdateHandle->CallLaterSeconds(0.15f, Engine::Bound(this, [this] {
                                             if (m_Content->SubmitHandle)
                                                 m_Content->SubmitHandle->SetLocalScale({1, 1, 1});
                                         }));
    }
}

// Takes payment for the spin, sends the request and sets the reels turning without waiting for the
// answer. In a tournament the price is one spin; in a casual game it is the total bet, which has
// to be covered first.
void ViewSlotMachineController::HandlePostRegistrationSuccess() {
    if (m_IsSpinning || !m_Content) return;
    m_IsSpinning = true;
    const auto& c = m_Content;
    if (SlotMachine->IsTournament) {
        --m_SpinsLeft;
        SetLabel(c->SpinsLbl, std::to_string(m_SpinsLeft));
    } else if (m_CoinBalance < m_TotalBet) {
        // The controls stay off while the dialog is open; its button adds them again.
        RemoveListeners();
        const Tarsil::Util::StringContextualizer::LookupTable vars{
            {"cv_totalbet", std::to_string(m_TotalBet)}, {"cv_currentcoins", std::to_string(m_CoinBalance)}};
        auto vo = GenericErrorDataVO::Create();
        GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_GE_INSUF_COINS_HEADER, true);
        GenericErrorDataVOExtensions::AddMessage(
            vo,
            Tarsil::Util::StringContextualizer::ParseVars(
                Copy(m_CoinBalance < SCORE_THRESHOLD ? CopyConstants::CP_GE_INSUF_COINS_BODY
                                                     : CopyConstants::CP_GE_INSUF_COINS_BET_TOO_HIGH_BODY),
                vars),
            false);
        GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_GE_INSUF_COINS_BTN,
                                                Engine::Bound(this, [this] { AddListeners(); }), true, true);
        AppContent::Instance()->ShowGenericError(vo, std::nullopt);
        // Undoes the four flags set on the way here. If one stayed set, the next press would be
        // ignored or be taken for a slam.
        m_IsSubmissionPending = false;
        m_CanSlam = false;
        m_IsSpinning = false;
        m_DidSubmit = false;
        return;
    } else {
        m_CoinBalance -= m_TotalBet;
        SetLabel(c->CoinBalanceLbl, std::to_string(m_CoinBalance));
        SetLabel(c->WinLbl, "0");
    }
    m_SpinService = Make<Net::SpinSlotMachineService>(Keno::Command::PlayerGMT(), std::nullopt,
                                                      SlotMachine->Id, m_LineBet, m_Lines);
    m_SpinService->Call(
        Engine::Bound(
            this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { HandleSpinSuccess(); }),
        Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
            HandleSpinFailure();
        }));
    // One slot per reel, with 0 for no listener; HandleReelComplete uses these tokens to remove
    // each listener when its reel stops.
    m_ReelTokens.assign(m_Reels.size(), 0);
    for (size_t i = 0; i < m_Reels.size(); ++i) {
        // Reels start one after another, 0.15 seconds apart: reel 0 at once, reel 4 after 0.6
        // seconds.
        m_Reels[i]->Spin(static_cast<float>(i) * 0.15f, Tw::Ease::InBack);
        // The index is captured by value, so each listener reports its own reel.
        m_ReelTokens[i] = m_Reels[i]->OnComplete.Add(this, [this, i] { HandleReelComplete(i); });
    }
    // Restarts the minimum spinning time that HandleSpinFrame measures.
    m_Timer = 0;
    if (m_UpdateHandle && !m_FrameToken)
        m_FrameToken = m_UpdateHandle->OnUpdate.Add(this, [this] { HandleSpinFrame(); });
}

void ViewSlotMachineController::HandlePostRegistrationFailure() {
    Engine::Log::Info("HandlePostRegistrationFailure");
}

// Returns true if the answer carried one of the three verdicts, upon which the callers leave the
// game. The return value does not depend on there being a record to write to.
bool ViewSlotMachineController::ApplyKenoFlags(bool maintenance, bool liveDraw, bool cheating) {
    const auto& record = m_initData ? m_initData->KenoPathNodeData : nullptr;
    if (record) {
        // Only a verdict is written: a clean answer must not clear another node's flag up the chain.
        if (maintenance) record->SetHadMaintenanceError(true);
        if (liveDraw) record->SetHadKenoLiveDrawError(true);
        if (cheating) record->SetHadCheatingError(true);
    }
    return maintenance || liveDraw || cheating;
}

void ViewSlotMachineController::HandleSpinSuccess() {
    // The member is emptied at once, so DisposeSelf cannot dispose a service that this handler is
    // already dealing with.
    auto service = std::exchange(m_SpinService, nullptr);
    const auto response = service ? service->ResponseVO : nullptr;
    if (!response) return HandleSpinFailure();
    if (ApplyKenoFlags(response->HadMaintenanceError(), response->HadLiveDrawError(),
                       response->HadCheatingError())) {
        service->Dispose();
        DispatchOnPathGameContinuePath();
        return;
    }
    if (!service->IsValidResponse() || response->ErrorCode != 0 || !response->Result) {
        // Put back so that HandleSpinFailure can read its log and address and then dispose it.
        m_SpinService = service;
        return HandleSpinFailure();
    }
    service->Dispose();
    m_SlotResultDataVO = response->Result;
    const auto& payout = m_SlotResultDataVO->PayoutResult;
    // An answer without a payout counts as no win and a total of 0. The total is kept here and
    // reaches the label only when the win sequence is over.
    m_CurrestSpinScoreCredited = payout ? payout->ScoreCredited : 0;
    m_ScoreTotal = payout ? payout->TotalScore : 0;
    // A result may bring its own sprite sheet. It is used only if both the image and the frame map
    // have a path; otherwise the theme's sheet from the preload serves.
    if (!m_SlotResultDataVO->ReelSpriteSheetPath.empty() &&
        !m_SlotResultDataVO->ReelSpriteSheetJSONPath.empty()) {
        const std::string group = m_initData ? m_initData->ThemeCacheGroup : std::string();
        m_ResultsReel = std::make_shared<Data::CachedSpriteSheetVO>(
            Make<Data::CachedImageVO>(m_SlotResultDataVO->ReelSpriteSheetPath, group),
            std::make_shared<Data::CachedJsonVO>(m_SlotResultDataVO->ReelSpriteSheetJSONPath, group));
        auto fetch = Make<Command::GetCachedSpriteSheetCommand>(m_ResultsReel);
        m_ResultSheetCommand = fetch;
        fetch->OnComplete().Add(this, [this] {
            m_ResultSheetCommand.reset();
            const auto& sheet = m_ResultsReel;
            // A failed download still goes on to BuildResultStrips. Returning here would leave
            // m_HasResults false and the reels turning for ever.
            if (!sheet->ImageVO->Image() || !sheet->JsonVO->Json)
                Engine::Log::Error(std::string(TAG) +
                                   "the result's sprite sheet did not load; its symbols are empty");
            BuildResultStrips(sheet->ImageVO->Image(), sheet->JsonVO->Json);
        });
        fetch->Execute();
        return;
    }
    const auto sheet = RetrieveCachedSpriteSheet(THEME_REEL_SPRITE_SHEET);
    BuildResultStrips(sheet && sheet->ImageVO ? sheet->ImageVO->Image() : nullptr,
                      sheet && sheet->JsonVO ? sheet->JsonVO->Json : nullptr);
}

// Gives each reel its result strip and only then raises m_HasResults. The frame handler and a slam
// both wait for that flag, so no reel is asked to stop before its strip exists.
void ViewSlotMachineController::BuildResultStrips(
    const std::shared_ptr<Engine::Texture2D>& texture,
    const std::shared_ptr<Game::SlotReelSpriteSheetVO>& frames) {
    for (const auto& reel : m_Reels)
        reel->GenerateResults(texture, frames, m_SlotResultDataVO);
    m_HasResults = true;
}

void ViewSlotMachineController::HandleSpinFailure() {
    // Log and address are copied out before the service is disposed, since the error dialog needs
    // them afterwards.
    std::string debugLog, url;
    if (auto service = std::exchange(m_SpinService, nullptr)) {
        debugLog = service->DebugLog();
        url = service->CalledURL();
        service->Dispose();
    }
    auto vo = GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_FE_HEADER, true);
    GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_FE_UNABLE_TO_SYNC, true);
    AppContent::Instance()->ShowFatalError(vo, debugLog, url, SPIN_FAILURE_CONTEXT, true, false);
}

// Finds the index at which a reel has to stop. A missing result, a short list or a null entry
// gives 0, so the chain of stops goes on and the spin can still finish.
static int32_t TargetOf(const std::shared_ptr<SlotPlayResultVO>& result, size_t reel) {
    if (!result || reel >= result->ReelResults.size() || !result->ReelResults[reel]) {
        Engine::Log::Error(std::string(TAG) + "the result has no stop for reel " + std::to_string(reel) +
                           "; it stops on its first symbol");
        return 0;
    }
    return result->ReelResults[reel]->SymbolPosition;
}

// Waits for the moment to stop the first reel: the result has to be there and either more than two
// seconds have passed or the player has slammed. A result after 0.8 seconds thus waits for the
// two-second mark; one after 3 seconds is acted on in the next frame.
void ViewSlotMachineController::HandleSpinFrame() {
    if (IsDisposed()) return;
    m_Timer += Engine::Time::deltaTime();
    if (!m_HasResults || !(m_Timer > 2.0f || m_HasSlammed)) return;
    // Removed before the first stop, so CompleteSpin is called once and not in each later frame.
    if (m_FrameToken && m_UpdateHandle) m_UpdateHandle->OnUpdate.Remove(m_FrameToken);
    m_FrameToken = 0;
    m_Timer = 0;
    if (m_Reels.empty()) {
        // With no reels nothing would ever report a stop. Index 0 fits neither test in
        // HandleReelComplete, which then goes straight to the end of the spin.
        HandleReelComplete(0);
        return;
    }
    m_Reels[0]->CompleteSpin(TargetOf(m_SlotResultDataVO, 0));
}

// Passes the stop along from reel to reel: on three reels, index 0 stops reel 1, index 1 stops
// reel 2, and index 2 falls through to the payout. A listener is removed as soon as its reel
// reports, ready for the next spin to add a new one.
void ViewSlotMachineController::HandleReelComplete(size_t index) {
    if (index < m_Reels.size()) {
        if (index < m_ReelTokens.size() && m_ReelTokens[index])
            m_Reels[index]->OnComplete.Remove(m_ReelTokens[index]);
        Dispatch(OnReelStopped, this, static_cast<int32_t>(index));
    }
    if (index + 1 < m_Reels.size()) {
        m_Reels[index + 1]->CompleteSpin(TargetOf(m_SlotResultDataVO, index + 1));
        return;
    }
    m_IsSpinComplete = true;
    // Tournament points are rolled up in WinSequence; casual wins are counted up here over 1.5
    // seconds.
    if (!SlotMachine->IsTournament) {
        const int32_t credited = m_CurrestSpinScoreCredited;
        if (credited > 0 && m_Content) {
            m_WinCount = 0;
            m_LineBetWinTween =
                Tw::Tweens::To<int32_t>(
                    [] { return 0; },
                    Engine::Bound(this,
                                  [this](int32_t v) { SetLabel(m_Content->WinLbl, std::to_string(v)); }),
                    credited, 1.5f)
                    ->SetEase(Tw::Ease::Linear);
            // A copy is needed because m_CoinBalance changes a few lines down. With 85 coins and a
            // win of 40 the label counts from 85 to 125.
            const int32_t from = m_CoinBalance;
            m_BalanceTween =
                Tw::Tweens::To<int32_t>(
                    [from] { return from; },
                    Engine::Bound(
                        this, [this](int32_t v) { SetLabel(m_Content->CoinBalanceLbl, std::to_string(v)); }),
                    from + credited, 1.5f)
                    ->SetEase(Tw::Ease::Linear);
            // The balance is final at once and only the label lags behind, so the check for the
            // more-coins button sees the new amount.
            m_CoinBalance = from + credited;
        }
        ShowMoreCoinsButton();
    }
    WinSequence(m_HasSlammed);
}

void ViewSlotMachineController::Slam() {
    for (const auto& reel : m_Reels)
        reel->Slam();
}

// Adds a one-second count of the score label to a sequence. Both ends are passed in and captured
// by value, so several rolls can be queued before the first has played.
void ViewSlotMachineController::DOTournamentScoreRoll(const std::shared_ptr<Tw::Sequence>& sequence, float at,
                                                      int32_t from, int32_t to) {
    sequence->Insert(
        at,
        Tw::Tweens::To<int32_t>(
            [from] { return from; },
            Engine::Bound(this, [this](int32_t v) { SetLabel(m_Content->GameScoreLbl, std::to_string(v)); }),
            to, 1.0f)
            ->SetEase(Tw::Ease::Linear));
}

// Adds the floating amount: shown and reset at the given time, rising from 0.1 to 2.1 seconds
// after it and faded out between 0.5 and 1.5. All of it is over before the next line, which
// follows 2.5 seconds later.
void ViewSlotMachineController::DOTournamentScorePlus(const std::shared_ptr<Tw::Sequence>& sequence, float at,
                                                      const std::string& amount) {
    const auto label = m_Content ? m_Content->TournamentWinAmountLbl : nullptr;
    if (!label) return;
    // The reset is a callback in the timeline and not done at once, because lines later in the
    // sequence reuse the same label.
    sequence->InsertCallback(at, Engine::Bound(this, [this, label, amount] {
                                 SetAlpha(label, 1);
                                 label->rectTransform()->SetAnchoredPosition(m_WinAmountStartPos);
                                 label->SetText("+" + amount);
                             }));
    sequence->Insert(at + 0.1f, Tw::MoveAnchored(label->rectTransform(), m_WinAmountEndPos, 2.0f));
    sequence->Insert(at + 0.5f, Tw::Fade(std::static_pointer_cast<Engine::UI::Graphic>(label), 0.0f, 1.0f));
}

// Plays the winning lines, one after another normally and all together after a slam. The guard
// lets one such sequence run per spin; HandleWinSequenceOnComplete lifts it.
void ViewSlotMachineController::WinSequence(bool isSlammed) {
    if (m_IsWinSequence) return;
    m_IsWinSequence = true;
    if (m_WinSequence) m_WinSequence->Kill();
    auto sequence = Tw::Tweens::NewSequence();
    m_WinSequence = sequence;
    const bool tournament = SlotMachine->IsTournament;
    // Start time of the next line. Unslammed, the first line starts at 1.0 seconds and the
    // following ones at 3.5 and 6.0; after a slam each starts at 0.
    float d = 1.0f;
    bool hadLines = false;
    if (m_SlotResultDataVO)
        for (const auto& result : m_SlotResultDataVO->PayLineResults) {
            if (!result) continue;
            auto it = m_PayLines.find(result->PayLineId);
            if (it == m_PayLines.end()) {
                Engine::Log::Error(std::string(TAG) + "the result names pay line " +
                                   std::to_string(result->PayLineId) +
                                   ", which the machine does not draw; skipped");
                // A line that is not drawn has no animation, so neither the delay nor hadLines
                // changes for it.
                continue;
            }
            hadLines = true;
            const auto& line = it->second;
            const float t = isSlammed ? 0.0f : d;
            if (tournament && !isSlammed && result->PayoutTotal > 0) {
                // The running score is advanced while the sequence is being built, so each roll
                // starts where the last one ends: from 100, payouts of 50 and 30 give 100 to 150
                // and then 150 to 180.
                DOTournamentScoreRoll(sequence, t, m_CurrentGameScore,
                                      m_CurrentGameScore + result->PayoutTotal);
                DOTournamentScorePlus(sequence, t, std::to_string(result->PayoutTotal));
                m_CurrentGameScore += result->PayoutTotal;
            }
            // The line fades in for half a second and out again one second after its start. A null
            // tween is left out of the sequence.
            if (auto fade = line->DoFade(1.0f, 0.5f)) sequence->Insert(t, fade);
            const auto& rows = line->PayLinePoints();
            // Pulses the symbol on the line's row of each reel; the smaller of the two counts ends
            // the loop.
            for (size_t r = 0; r < m_Reels.size() && r < rows.size(); ++r)
                if (auto pulse = m_Reels[r]->DOPulse(rows[r], 0.5f)) sequence->Insert(t, pulse);
            if (auto fade = line->DoFade(0.0f, 0.5f)) sequence->Insert(t + 1.0f, fade);
            d = isSlammed ? 0.0f : t + 1.0f + 1.5f;
        }
    // After a slam the lines overlap, so their payouts are not rolled separately; the credited
    // total is shown in one go. It starts with the lines, or after one second when there are none.
    if (isSlammed && tournament && m_CurrestSpinScoreCredited > 0) {
        const float at = hadLines ? 0.0f : 1.0f;
        DOTournamentScoreRoll(sequence, at, m_CurrentGameScore,
                              m_CurrentGameScore + m_CurrestSpinScoreCredited);
        DOTournamentScorePlus(sequence, at, std::to_string(m_CurrestSpinScoreCredited));
        m_CurrentGameScore += m_CurrestSpinScoreCredited;
    }
    sequence->OnComplete(Engine::Bound(this, [this] { HandleWinSequenceOnComplete(); }));
}

// Ends the spin. The reels are unlocked and the flags cleared before anything below can add
// buttons or submit, as SubmitSlots would put itself off again if m_DidSubmit were still set.
void ViewSlotMachineController::HandleWinSequenceOnComplete() {
    RemoveSubmitListeners();
    m_IsSubmissionPending = false;
    for (const auto& reel : m_Reels)
        reel->UnlockReel();
    m_IsWinSequence = false;
    m_DidSubmit = false;
    m_HasSlammed = false;
    m_HasResults = false;
    m_IsSpinning = false;
    m_IsSpinComplete = false;
    m_CanSlam = false;
    if (SlotMachine->IsTournament) {
        // The server's total replaces the locally added score, so the label ends on the right
        // figure even if a line was skipped.
        if (m_Content) SetLabel(m_Content->GameScoreLbl, std::to_string(m_ScoreTotal));
        const auto& prize = m_SlotResultDataVO ? m_SlotResultDataVO->Prize : nullptr;
        if (prize && prize->HasCashWin()) {
            auto vo = RewardErrorDataVO::Create();
            GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_REWARD_ERROR_CASH_HEADER, true);
            GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_REWARD_ERROR_CASH_MESSAGE, true);
            RewardErrorDataVOExtensions::AddSubMessage(vo, CopyConstants::CP_REWARD_ERROR_CASH_SUBMESSAGE,
                                                       true);
            // The game goes on from the dialog's button, so a cash win is seen before another spin
            // or the submission.
            GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_REWARD_ERROR_BUTTON_CONTINUE,
                                                    Engine::Bound(this, [this] { ContinueTournament(); }),
                                                    true, true);
            RewardErrorDataVOExtensions::AddReward(vo, prize->DollarValue,
                                                   RewardErrorDataVOExtensions::REWARD_TYPE_CASH,
                                                   prize->ClaimCode.value_or(std::string()));
            AppContent::Instance()->ShowRewardError(vo, std::nullopt);
            return;
        }
        ContinueTournament();
        return;
    }
    const auto score = m_Content ? m_Content->GameScoreLbl : nullptr;
    // Without a score label there is nothing to blink, so the follow-up runs directly.
    if (!score) return BlinkComplete();
    if (m_BlinkSequence) m_BlinkSequence->Kill();
    m_BlinkSequence = Tw::Tweens::NewSequence();
    const auto graphic = std::static_pointer_cast<Engine::UI::Graphic>(score);
    // Two blinks of 0.4 seconds each: down to half alpha and back, twice, finished at 0.8 seconds.
    m_BlinkSequence->Insert(0.0f, Tw::Fade(graphic, 0.5f, 0.2f));
    m_BlinkSequence->Insert(0.2f, Tw::Fade(graphic, 1.0f, 0.2f));
    m_BlinkSequence->Insert(0.4f, Tw::Fade(graphic, 0.5f, 0.2f));
    m_BlinkSequence->Insert(0.6f, Tw::Fade(graphic, 1.0f, 0.2f));
    m_BlinkSequence->OnComplete(Engine::Bound(this, [this] { BlinkComplete(); }));
}

// Submits the game when the spins are used up or when a submission was put off during the spin;
// otherwise it opens the controls for the next spin. The exchange, reached only while spins are
// left, reads and clears the request in one step.
void ViewSlotMachineController::ContinueTournament() {
    if (m_SpinsLeft < 1 || std::exchange(m_SubmitSlotsAfterSpin, false)) {
        SubmitSlots();
        return;
    }
    AddListeners();
    m_IsCloseReady = true;
    Dispatch(OnCloseReady, this);
    AllowMessagesAndHandleMissed();
}

// The casual counterpart of ContinueTournament. There are no spins to run out, so only a
// submission requested during the spin leads to SubmitSlots.
void ViewSlotMachineController::BlinkComplete() {
    m_BlinkSequence.reset();
    if (std::exchange(m_SubmitSlotsAfterSpin, false)) {
        m_IsCloseReady = true;
        SubmitSlots();
        return;
    }
    AddListeners();
    m_IsCloseReady = true;
    AllowMessagesAndHandleMissed();
}

// ---- Keno notices ------------------------------------------------------------------------------

bool ViewSlotMachineController::ReceiveMessage(const std::string& message,
                                               const Mediator::MessageData& data) {
    // Both draw notices count as handled even when LogMessage returns true, in which case the
    // reaction is left out for now. Other messages go to the base class.
    if (message == NOTIFY_KENO_PRE_DRAW_READY) {
        if (!LogMessage(message, data)) ShowPreLiveDrawNotification();
        return true;
    }
    if (message == NOTIFY_KENO_LIVE_DRAW_READY) {
        if (!LogMessage(message, data)) {
            // The earlier warning is closed first, because leaving for the draw makes its two
            // buttons pointless.
            if (auto dialog = std::exchange(m_PreLiveNotificaiton, nullptr))
                if (!dialog->IsDisposed()) dialog->Close();
            DispatchOnPathGameExitToMainMenu();
        }
        return true;
    }
    return ViewPathGameController::ReceiveMessage(message, data);
}

// The two buttons share one handler: true leads to the main menu, false to the coming draw. The
// dialog is kept in a member so that the draw's start can close it.
void ViewSlotMachineController::ShowPreLiveDrawNotification() {
    auto vo = GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_KENO_ALERT_HEADER, true);
    GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_KENO_ALERT_SOON, true);
    GenericErrorDataVOExtensions::AddButton(
        vo, CopyConstants::CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY,
        Engine::Bound(this, [this] { HandleOnDrawNotificationButton(true); }), true, true);
    GenericErrorDataVOExtensions::AddButton(
        vo, CopyConstants::CP_KENO_ALERT_LETSGO,
        Engine::Bound(this, [this] { HandleOnDrawNotificationButton(false); }), true, true);
    m_PreLiveNotificaiton =
        AppContent::Instance()->ShowGenericError(vo, std::string(KENO_NOTIFICATION_GROUP));
}

// Leaves at once if no spin is pending. Otherwise the spin is hurried along and the exit stored
// for later, to be run when the reward dialog of the submission is confirmed.
void ViewSlotMachineController::HandleOnDrawNotificationButton(bool toLobby) {
    m_PreLiveNotificaiton.reset();
    std::function<void()> leave =
        toLobby
            ? std::function<void()>(Engine::Bound(this, [this] { DispatchOnPathGameExitToMainMenu(); }))
            : std::function<void()>(Engine::Bound(this, [this] { DispatchOnPathGameExitToPreLiveDraw(); }));
    if (!m_IsSubmissionPending) {
        leave();
        return;
    }
    // A pending submission means that m_CanSlam is set too, so this call cannot start and charge a
    // new spin. It has no effect if the result has not arrived or the spin was already slammed.
    SpinOrSlam(nullptr);
    m_PostSubmitHook = leave;
}

// ---- More coins --------------------------------------------------------------------------------

void ViewSlotMachineController::HandleMoreCoinsOnClick() {
    // Holds notices back while the offer is open. The accepted route goes through WatchVideo,
    // HandleAdLoaded and HandleAdShown to the service that grants the coins.
    SuppressAndLogMessages();
    auto vo = GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, "MORE COINS", false);
    GenericErrorDataVOExtensions::AddMessage(
        vo, "Watch a video to get " + std::to_string(m_MoreCoinsBonus) + " more coins.", false);
    GenericErrorDataVOExtensions::AddButton(vo, "No Thanks", nullptr, false, true);
    GenericErrorDataVOExtensions::AddButton(vo, "Okay", Engine::Bound(this, [this] { WatchVideo(); }), false,
                                            true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
    TrackEvent(Data::TrackingConstants::KENO_TIMEWASTER_MORECOINS);
}

// Gets an ad handle for the placement and starts loading. Without app data an empty list of
// networks is used, and without a configuration the timeout passed is 0.
void ViewSlotMachineController::WatchVideo() {
    auto app = AppContent::Instance();
    auto waterfall = app->AppData ? app->AppData->GetPlacement(AD_PLACEMENT)
                                  : Make<Tarsil::Ads::Data::AdWaterfallVO>(
                                        AD_PLACEMENT, Tarsil::Ads::Data::AdWaterfallVO::NetworkList{},
                                        Tarsil::Ads::Data::AdType::Null);
    // Drops a handle left from an earlier attempt, so its events cannot reach the handlers of this
    // one.
    DropAdHandle();
    if (!app->AdsController()) return ShowSyncError();
    m_AdHandle = app->AdsController()->GetWaterfallHandle(waterfall);
    if (!m_AdHandle) return ShowSyncError();
    m_AdHandle->OnLoadSuccess().Add(this, [this] { HandleAdLoaded(); });
    m_AdHandle->OnLoadFailure().Add(this, [this] { ShowSyncError(); });
    const float timeout =
        app->AppData && app->AppData->Config ? app->AppData->Config->AdLoadTimeoutSeconds() : 0;
    m_AdHandle->Load(timeout);
}

// Moves the handle from loading to showing. The load listeners go first, so a late failure report
// cannot raise an error over a running ad, and the show listeners are added before Show, so an
// immediate outcome is not missed.
void ViewSlotMachineController::HandleAdLoaded() {
    if (!m_AdHandle) return;
    m_AdHandle->OnLoadSuccess().Clear();
    m_AdHandle->OnLoadFailure().Clear();
    m_AdHandle->OnShowSuccess().Add(this, [this] { HandleAdShown(); });
    m_AdHandle->OnShowFailure().Add(this, [this] { ShowSyncError(); });
    m_AdHandle->Show();
}

// Releases the handle from every stage. It leaves the member first and loses its listeners before
// Dispose, so an event raised during disposal finds nobody. Dispose is called only when the
// handle's class supports it.
void ViewSlotMachineController::DropAdHandle() {
    auto handle = std::exchange(m_AdHandle, nullptr);
    if (!handle) return;
    handle->OnLoadSuccess().Clear();
    handle->OnLoadFailure().Clear();
    handle->OnShowSuccess().Clear();
    handle->OnShowFailure().Clear();
    if (auto disposable = std::dynamic_pointer_cast<Tarsil::Core::TAbstractDisposable>(handle))
        disposable->Dispose();
}

// Common end for each failure on the more-coins route, from a missing ad controller to a failed
// service call. It clears whichever of handle and service exists; no coins have been added at that
// point.
void ViewSlotMachineController::ShowSyncError() {
    DropAdHandle();
    if (auto service = std::exchange(m_MoreCoinsService, nullptr)) service->Dispose();
    auto vo = GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, "ERROR", false);
    GenericErrorDataVOExtensions::AddMessage(vo, "Could not sync with server.", false);
    GenericErrorDataVOExtensions::AddButton(vo, "Okay", nullptr, false, true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

// Coins are requested only after the ad has been shown. The handle has done its work and is
// released before the call.
void ViewSlotMachineController::HandleAdShown() {
    DropAdHandle();
    m_MoreCoinsService =
        Make<Net::SlotMachineMoreCoinsService>(SlotMachine->Id, Keno::Command::PlayerGMT(), std::nullopt);
    m_MoreCoinsService->Call(
        Engine::Bound(this, [this](Engine::Object*,
                                   const Tarsil::Net::RESTServiceEventArgs&) { HandleMoreCoinsSuccess(); }),
        Engine::Bound(
            this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { ShowSyncError(); }));
}

void ViewSlotMachineController::HandleMoreCoinsSuccess() {
    auto service = std::exchange(m_MoreCoinsService, nullptr);
    const auto response = service ? service->ResponseVO : nullptr;
    if (service) service->Dispose();
    if (!response) return ShowSyncError();
    if (ApplyKenoFlags(response->HadMaintenanceError(), response->HadLiveDrawError(),
                       response->HadCheatingError())) {
        DispatchOnPathGameContinuePath();
        return;
    }
    // The amount is added whatever its name says: 20 coins and an answer of 100 make 120. The
    // balance changes before the label starts to count.
    m_CoinBalance += response->ScoreDebited;
    const int32_t balance = m_CoinBalance;
    // A win may still be counting on the same label; two tweens would take turns overwriting it.
    if (m_BalanceTween) m_BalanceTween->Kill();
    m_BalanceTween =
        Tw::Tweens::To<int32_t>(
            [] { return 0; },
            Engine::Bound(this,
                          [this](int32_t v) { SetLabel(m_Content->CoinBalanceLbl, std::to_string(v)); }),
            balance, 1.5f)
            ->SetEase(Tw::Ease::Linear);
    ShowMoreCoinsButton();
    AllowMessagesAndHandleMissed();
    m_IsCloseReady = true;
    Dispatch(OnCloseReady, this);
}

// ---- Casual submission -------------------------------------------------------------------------

void ViewSlotMachineController::HandleSubmitScoreOnClick() {
    SuppressAndLogMessages();
    auto vo = GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, "SUBMIT SCORE", false);
    GenericErrorDataVOExtensions::AddMessage(vo, "Are you sure you want to submit your score and exit?",
                                             false);
    // Refusing gives the controls back. They are taken off below, so no spin can change the
    // balance while the question is open.
    GenericErrorDataVOExtensions::AddButton(vo, "No", Engine::Bound(this, [this] { AddListeners(); }), false,
                                            true);
    GenericErrorDataVOExtensions::AddButton(vo, "Yes", Engine::Bound(this, [this] { SubmitCasual(); }), false,
                                            true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
    RemoveListeners();
}

// Sends the score and, without waiting for the answer, the tracking event, so the event does not
// show that the submission succeeded.
void ViewSlotMachineController::SubmitCasual() {
    m_SubmitService = Make<Net::SubmitCasualSlotsScoreService>(SlotMachine->Id);
    m_SubmitService->Call(
        Engine::Bound(this,
                      [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                          HandleSubmitCasualSuccess();
                      }),
        Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
            HandleSubmitCasualFailure();
        }));
    if (const auto& tracking = AppContent::Instance()->TrackingManager) {
        auto params = Make<::Vexlo::Common::Tracking::TrackingParams>();
        // The balance the player submits: the tournament score stays 0 in a casual game.
        (*params)["Score"] = std::to_string(m_CoinBalance);
        tracking->TrackEvent(Data::TrackingConstants::KENO_TIMEWASTER_SUBMITSCORE, params,
                             Data::TrackingConstants::SDK_LOTTO_SET);
    }
}

// Leaves the path on a keno verdict, otherwise shows the tokens won. The exit event comes from the
// dialog's button, so the screen stays until the reward has been confirmed.
void ViewSlotMachineController::HandleSubmitCasualSuccess() {
    auto service = std::exchange(m_SubmitService, nullptr);
    const auto response = service ? service->ResponseVO : nullptr;
    if (service) service->Dispose();
    if (!response) return HandleSubmitCasualFailure();
    if (ApplyKenoFlags(response->HadMaintenanceError(), response->HadLiveDrawError(),
                       response->HadCheatingError())) {
        DispatchOnPathGameContinuePath();
        return;
    }
    auto vo = RewardErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_HEADER, true);
    GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_MESSAGE, true);
    RewardErrorDataVOExtensions::AddSubMessage(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_SUBMESSAGE, true);
    GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_REWARD_ERROR_BUTTON_OKAY,
                                            Engine::Bound(this, [this] { HandleCasualRewardButton(); }), true,
                                            true);
    RewardErrorDataVOExtensions::AddReward(vo, response->TokenPayout,
                                           RewardErrorDataVOExtensions::REWARD_TYPE_TOKENS, std::string());
    AppContent::Instance()->ShowRewardError(vo, std::nullopt);
}

void ViewSlotMachineController::HandleCasualRewardButton() {
    m_IsCloseReady = true;
    Dispatch(OnCloseReady, this);
    // The call may act on a notice held back earlier. If it returns true, the exit event is left
    // out, so the player is not sent two ways.
    if (!AllowMessagesAndHandleMissed()) Dispatch(OnExitCasualSlots, this);
}

// The controls come back with the dialog's button, so the player can submit again; score and
// balance are untouched.
void ViewSlotMachineController::HandleSubmitCasualFailure() {
    if (auto service = std::exchange(m_SubmitService, nullptr)) service->Dispose();
    auto vo = GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, "ERROR", false);
    GenericErrorDataVOExtensions::AddMessage(
        vo, "There was an issue submitting your score. Please try again.", false);
    GenericErrorDataVOExtensions::AddButton(vo, "Okay", Engine::Bound(this, [this] { AddListeners(); }),
                                            false, true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

// ---- Tournament submission ---------------------------------------------------------------------

void ViewSlotMachineController::SubmitSlots() {
    if (m_DidSubmit) {
        // The keno slot node waits on this call; the spin's end runs it.
        m_SubmitSlotsAfterSpin = true;
        return;
    }
    // A completion call already on its way is enough; a second request would submit the same game
    // twice.
    if (m_CompleteService) return;
    m_CompleteService =
        Make<Net::CompleteSlotMachineService>(SlotMachine->Id, m_initData ? m_initData->ItemID : 0);
    m_CompleteService->Call(
        Engine::Bound(this, [this](Engine::Object*,
                                   const Tarsil::Net::RESTServiceEventArgs&) { HandleCompleteSuccess(); }),
        Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
            // A failed call still continues the path, so the player is not held on a finished
            // game.
            if (auto service = std::exchange(m_CompleteService, nullptr)) service->Dispose();
            DispatchOnPathGameContinuePath();
        }));
}

void ViewSlotMachineController::HandleCompleteSuccess() {
    auto service = std::exchange(m_CompleteService, nullptr);
    const auto response = service ? service->ResponseVO : nullptr;
    // Read before Dispose, as the service is asked about its own answer; the answer itself is kept
    // alive by the local pointer.
    const bool valid = service && service->IsValidResponse() && response;
    if (service) service->Dispose();
    // The verdicts are looked at before validity, so an answer that fails the check can still
    // leave its flag on the record.
    if (response && ApplyKenoFlags(response->HadMaintenanceError(), response->HadLiveDrawError(),
                                   response->HadCheatingError())) {
        DispatchOnPathGameContinuePath();
        return;
    }
    if (!valid) {
        DispatchOnPathGameContinuePath();
        return;
    }
    auto vo = RewardErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_MESSAGE, true);
    RewardErrorDataVOExtensions::AddSubMessage(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_SUBMESSAGE, true);
    GenericErrorDataVOExtensions::AddButton(
        vo, CopyConstants::CP_REWARD_ERROR_BUTTON_CONTINUE,
        Engine::Bound(this, [this] { HandleSlotMachineRewardComplete(); }), true, true);
    RewardErrorDataVOExtensions::AddReward(vo, response->TokenPayout,
                                           RewardErrorDataVOExtensions::REWARD_TYPE_TOKENS, std::string());
    if (m_SlotResultDataVO) {
        GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_REWARD_ERROR_CASH_HEADER, true);
        const auto& prize = m_SlotResultDataVO->Prize;
        if (prize && prize->HasCashWin())
            RewardErrorDataVOExtensions::AddReward(vo, prize->PrizeValue,
                                                   RewardErrorDataVOExtensions::REWARD_TYPE_CASH,
                                                   prize->ClaimCode.value_or(std::string()));
    }
    AppContent::Instance()->ShowRewardError(vo, std::nullopt);
}

// Decides where to go after the reward: a held-back notice comes first, then an exit chosen in the
// draw notice, and last the normal path.
void ViewSlotMachineController::HandleSlotMachineRewardComplete() {
    m_IsCloseReady = true;
    Dispatch(OnCloseReady, this);
    if (AllowMessagesAndHandleMissed()) return;
    if (m_PostSubmitHook) {
        // The exit may dispose the controller, and DisposeSelf clears the member. Running a copy
        // keeps the function alive until it returns.
        auto hook = m_PostSubmitHook;
        hook();
        return;
    }
    DispatchOnPathGameContinuePath();
}

// ---- Pay table and how to play -----------------------------------------------------------------

void ViewSlotMachineController::HandleViewPayTableOnClick() {
    // Shows the rows and images copied during the preload; if that request failed, both lists are
    // empty.
    auto modal = Make<SlotPayoutModalController>(std::make_shared<SlotPayoutModalControllerInitData>(
        m_PaytableData, m_PaytableImages, m_PaytableCashValueVO, SlotMachine));
    // Held so that PlayOut can close the modal; the dismiss listener lets go of it when the player
    // closes it.
    m_PaytableController = modal;
    modal->OnDismiss.Add(this, [this] {
        if (m_PaytableController) m_PaytableController->OnDismiss.Clear();
        m_PaytableController.reset();
    });
    if (const auto& manager = AppContent::Instance()->ContentManager) manager->Show(modal, false);
}

void ViewSlotMachineController::HandleHowToPlayOnClick() {
    auto modal = Make<UI::HowToPlayModalController>(
        std::make_shared<UI::HowToPlayModalInitData>(SlotMachine->IsTournament));
    m_HowToModal = modal;
    modal->OnDismiss.Add(this, [this] {
        if (m_HowToModal) m_HowToModal->OnDismiss.Clear();
        m_HowToModal.reset();
    });
    if (const auto& manager = AppContent::Instance()->ContentManager) manager->Show(modal, false);
}

// ---- Disposal ----------------------------------------------------------------------------------

void ViewSlotMachineController::DisposeSelf() {
    // Tears down from the outside in: events and input first, then animations and services, and
    // the objects they use last. Services leave their member before Dispose, so they cannot be
    // disposed twice.
    OnExitCasualSlots.Clear();
    OnCloseReady.Clear();
    OnReelStopped.Clear();
    // Has to come before the update handle is disposed, since it removes the frame handler through
    // that handle.
    RemoveListeners();
    // The tweens write to labels through m_Content without a check, so they are killed before the
    // content is let go.
    if (m_WinSequence) m_WinSequence->Kill();
    if (m_TransitionSequence) m_TransitionSequence->Kill();
    if (m_BlinkSequence) m_BlinkSequence->Kill();
    if (m_LineBetWinTween) m_LineBetWinTween->Kill();
    if (m_BalanceTween) m_BalanceTween->Kill();
    m_WinSequence.reset();
    m_TransitionSequence.reset();
    m_BlinkSequence.reset();
    m_LineBetWinTween.reset();
    m_BalanceTween.reset();
    if (m_IsRegistered)
        if (const auto& hud = AppContent::Instance()->HUDMediator()) hud->Unregister(this);
    m_IsRegistered = false;
    DropAdHandle();
    if (auto service = std::exchange(m_SpinService, nullptr)) service->Dispose();
    if (auto service = std::exchange(m_MoreCoinsService, nullptr)) service->Dispose();
    if (auto service = std::exchange(m_SubmitService, nullptr)) service->Dispose();
    if (auto service = std::exchange(m_CompleteService, nullptr)) service->Dispose();
    if (auto command = std::exchange(m_ResultSheetCommand, nullptr))
        if (auto disposable = std::dynamic_pointer_cast<Tarsil::Core::IDisposable>(command))
            disposable->Dispose();
    m_Content.reset();
    m_SlotResultDataVO.reset();
    if (auto handle = std::exchange(m_UpdateHandle, nullptr)) handle->Dispose();
    // Goes backwards and skips reels that are already disposed. The index is tested before it is
    // lowered, so an empty list ends at once and the unsigned value does not wrap inside the loop.
    for (size_t i = m_Reels.size(); i-- > 0;)
        if (m_Reels[i] && !m_Reels[i]->IsDisposed()) m_Reels[i]->Dispose();
    m_Reels.clear();
    m_PayLines.clear();
    m_PostSubmitHook = nullptr;
    m_PreLiveNotificaiton.reset();
    m_HowToModal.reset();
    m_PaytableController.reset();
    ViewPathGameController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Game::SlotMachine
