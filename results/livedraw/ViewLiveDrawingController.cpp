/*
 * Runs a keno drawing on screen from data that was loaded beforehand. Setup builds a cell per
 * board number and a card per card result, play-in brings them on, and a single timed sequence
 * then reveals the winning numbers in shuffled order and flips the played cards. When that
 * sequence ends, a delayed call adds up the winnings; a live drawing goes on to a dialog and a
 * tracking event, while a replay stops there. The cells, cards, sequences and render textures
 * belong to this controller, and DisposeSelf stops whatever animates them before letting them go.
 */
#include "results/livedraw/ViewLiveDrawingController.h"

#include <fmt/format.h>

#include <algorithm>

#include "assets/management/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentManager.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/core/RunMonitor.h"
#include "framework/core/UpdateHandle.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/system/Culture.h"
#include "games/keno/records/KenoDrawingCardResultVO.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "games/keno/records/KenoModeGamePlayVO.h"
#include "games/keno/records/LoadKenoDrawingSRVO.h"
#include "results/livedraw/LiveDrawingCardElement.h"
#include "results/livedraw/LiveDrawingInitData.h"
#include "results/livedraw/LiveDrawingNumberElement.h"
#include "results/livedraw/LiveDrawingPayouts.h"
#include "results/livedraw/PreviousLiveDrawingsPromptController.h"
#include "results/livedraw/ViewLiveDrawingContent.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/RewardErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UIConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace T = Engine::Tweening;
using Data::CopyConstants;
using Data::GenericErrorDataVOExtensions;
using Data::KenoDrawingCardResultVO;
using Data::RewardErrorDataVOExtensions;
using Tarsil::DelayedExecution::UpdateHandle;
using Tarsil::System::Culture;

namespace {

// Both ends count: 1 and 99 are on the board, 0 and 100 are not.
bool OnBoard(int32_t number) {
    return number >= 1 && number <= ViewLiveDrawingController::BOARD_SIZE;
}

// Falls back to the key itself when no locale manager exists, as the content does.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

}  // namespace

// The server's lists are copied into members, so clearing the card results on disposal leaves the
// response's own list as it was. A missing response simply leaves both lists empty.
ViewLiveDrawingController::ViewLiveDrawingController(std::shared_ptr<LiveDrawingInitData> initData)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_VIEW, LAYOUT, {LIBRARY, DID_I_WIN_LIBRARY}),
      m_InitData(std::move(initData)) {
    if (!m_InitData) m_InitData = std::make_shared<LiveDrawingInitData>(nullptr, nullptr);
    if (const auto& response = m_InitData->ServerResponse()) {
        if (response->WinningNumbers) m_WinningNumbers = *response->WinningNumbers;
        if (response->CardResults) m_CardResults = *response->CardResults;
    }
    // From here on the drawing record is non-null, which later methods rely on when they read its
    // flags and date without a check.
    m_DrawingVO = m_InitData->KenoDrawVO() ? m_InitData->KenoDrawVO() : Make<Data::KenoLiveDrawVO>();
}

void ViewLiveDrawingController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewLiveDrawingContent>();
    // Without content the method stops before the update handle is created. The play-in then
    // completes at once, and DrawingSequenceOnComplete finds no handle, so no result dialog
    // appears.
    if (!m_Content) {
        Engine::Log::Error("[ViewLiveDrawingController] - the layout has no ViewLiveDrawingContent");
        return;
    }
    auto& c = *m_Content;
    c.OnChangeTime.Add(this, &ViewLiveDrawingController::HandleViewOnChangeTime);
    c.OnMainMenu.Add(this, &ViewLiveDrawingController::HandleViewOnMainMenu);
    c.Init(m_DrawingVO->IsLiveDraw, m_DrawingVO->IsCash, m_DrawingVO->DrawingDate);
    ReportOutOfRangeData();

    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    // Cells are added in number order, so number n sits at index n - 1, and PlayDrawing looks them
    // up that way. A failed cell ends the loop instead of being skipped, because a gap would shift
    // each later number onto the wrong cell.
    for (int32_t number = 1; number <= BOARD_SIZE; ++number) {
        auto cell = assets->CreateUnmanagedComponent<LiveDrawingNumberElement>(NUMBER_LAYOUT);
        if (!cell) {
            Engine::Log::Error("[ViewLiveDrawingController] - no number cell layout");
            break;
        }
        cell->sceneObject()->SetActive(true);
        cell->Init(c.DrawingNumbersParent, number);
        m_DrawingNumbers.push_back(cell);
    }
    // The cards and the cash total follow the server response's cash flag, while the banner
    // follows the one in the drawing record.
    const bool cashDrawing = m_InitData->ServerResponse() && m_InitData->ServerResponse()->IsCashDrawing;
    m_CardsPlayed = 0;
    // A null result still gets a card element, but just the completed results add to the played
    // count that is later sent to tracking.
    for (const auto& result : m_CardResults) {
        auto card = assets->CreateUnmanagedComponent<LiveDrawingCardElement>(CARD_LAYOUT);
        if (!card) {
            Engine::Log::Error("[ViewLiveDrawingController] - no card layout");
            break;
        }
        card->sceneObject()->SetActive(true);
        card->Init(c.DrawingCardsParent, result, cashDrawing);
        m_DrawingCards.push_back(card);
        if (result && result->Status == KenoDrawingCardResultVO::STATUS_COMPLETED) ++m_CardsPlayed;
    }
    // The cells and cards above come from their own layouts, so the sample elements inside the
    // screen layout are hidden.
    if (c.LiveDrawingNumberElementCopy) c.LiveDrawingNumberElementCopy->sceneObject()->SetActive(false);
    if (c.LiveDrawingCardElementCopy) c.LiveDrawingCardElementCopy->sceneObject()->SetActive(false);
    if (c.DrawTimeLbl)
        c.DrawTimeLbl->SetText(ViewLiveDrawingContent::DisplayedDrawingTime(m_DrawingVO->DrawingDate));
    ViewLiveDrawingContent::NoteDisplayedDrawingTime(m_DrawingVO->DrawingDate);

    // This handle carries the delay before the results. Its absence is what tells
    // DrawingSequenceOnComplete to do nothing.
    m_UpdateHandle = UpdateHandle::Create("View Live Drawings");
    SetupParticles();
    if (m_DrawingVO->IsLiveDraw) Tarsil::Core::RunMonitor::ReportState("live-drawing");
}

// Checks the data without changing it; the drawing goes on whatever is found. Match counts index
// the pay list, so a list of 11 entries covers 0 to 10 matches and a card with 11 is reported.
// With no pay lists the size is 0, and each non-null result is reported.
void ViewLiveDrawingController::ReportOutOfRangeData() const {
    std::vector<std::string> problems;
    for (int32_t number : m_WinningNumbers)
        if (!OnBoard(number)) problems.push_back(fmt::format("winning number {} is off the board", number));
    const auto pay = KenoPayLists();
    const size_t payouts = pay ? pay->StandardTimeTokenPayouts.size() : 0;
    for (const auto& result : m_CardResults) {
        if (!result) continue;
        const int32_t m = result->NumberOfMatches;
        if (m < 0 || static_cast<size_t>(m) >= payouts)
            problems.push_back(
                fmt::format("card {} has {} matches, beyond the pay lists", result->CardIndex, m));
        // Too few picks matter only for a completed card; a card in another status may hold fewer
        // without being reported.
        if (result->Status == KenoDrawingCardResultVO::STATUS_COMPLETED &&
            result->UserNumbers.size() < static_cast<size_t>(LiveDrawingCardElement::NUMBER_COUNT))
            problems.push_back(fmt::format("card {} was played with {} picks", result->CardIndex,
                                           result->UserNumbers.size()));
    }
    // All problems go into one warning, and a drawing without any logs nothing.
    if (problems.empty()) return;
    std::string line = "[ViewLiveDrawingController] - the drawing holds data it cannot show:";
    for (const auto& problem : problems)
        line += " " + problem + ";";
    Engine::Log::Warning(line);
}

// Each particle camera draws into a screen-sized texture that a raw image shows, which puts
// particles inside the UI. The content is used unchecked, so this must run after
// InitAfterPrefabLoadComplete has found it.
void ViewLiveDrawingController::SetupParticles() {
    auto& c = *m_Content;
    const auto scale = AspectRatioUtil::GetFullScale();
    if (c.Particles) c.Particles->transform()->SetLocalScale(scale);
    for (const auto& party : c.PartyParticles)
        if (party) party->transform()->SetLocalScale(scale);
    if (c.ParticlesRawImage) c.ParticlesRawImage->SetEnabled(true);
    if (c.ParticleCamera) {
        m_ParticleRenderTexture = Make<Engine::RenderTexture>(
            Engine::Screen::width(), Engine::Screen::height(), 24, Engine::RenderTextureFormat::ARGB32);
        m_ParticleRenderTexture->Create();
        c.ParticleCamera->SetTargetTexture(m_ParticleRenderTexture);
        if (c.ParticlesRawImage) c.ParticlesRawImage->SetTexture(m_ParticleRenderTexture);
        c.ParticleCamera->Render();
        // The camera is moved to where the canvas camera stands, so that particles placed at a
        // cell's world position are seen from the same point as the cell.
        if (auto canvas = c.sceneObject()->GetComponent<Engine::UI::Canvas>())
            if (const auto& camera = canvas->worldCamera())
                c.ParticleCamera->transform()->SetPosition(camera->transform()->position());
    }
    if (c.BackgroundPartyParticleCamera) {
        m_PartyParticleRenderTexture = Make<Engine::RenderTexture>(
            Engine::Screen::width(), Engine::Screen::height(), 24, Engine::RenderTextureFormat::ARGB32);
        m_PartyParticleRenderTexture->Create();
        c.BackgroundPartyParticleCamera->SetTargetTexture(m_PartyParticleRenderTexture);
        if (c.BackgroundPartyParticlesRawImage)
            c.BackgroundPartyParticlesRawImage->SetTexture(m_PartyParticleRenderTexture);
        c.BackgroundPartyParticleCamera->Render();
    }
}

// The member is emptied before Kill runs, so anything that Kill triggers already sees it as null.
// A null sequence is accepted, which lets callers use this without checking first.
void ViewLiveDrawingController::KillSequence(std::shared_ptr<T::Sequence>& sequence) {
    if (auto held = std::move(sequence)) held->Kill();
    sequence.reset();
}

void ViewLiveDrawingController::PlayIn() {
    auto app = AppContent::Instance();
    app->HideViewLottoLoader();
    if (m_ContentManager) m_ContentManager->Clear(Data::UIConstants::LAYER_UGUI_HUD);
    KillSequence(m_PlayInSequence);
    if (!m_Content) return PlayInComplete();
    m_PlayInSequence = m_Content->PlayIn();
    // The cells and cards are inserted into this sequence, so one is needed even when the content
    // has no transition of its own.
    if (!m_PlayInSequence) m_PlayInSequence = T::Tweens::NewSequence();
    // Cells start 0.01 seconds apart, the first at 0 and the 99th at 0.98. Cards start 0.15
    // seconds apart on the same timeline, so both groups come in together.
    for (size_t j = 0; j < m_DrawingNumbers.size(); ++j) {
        const auto& cell = m_DrawingNumbers[j];
        const float at = 0.01f * static_cast<float>(j);
        m_PlayInSequence->InsertCallback(at, Engine::Bound(cell, [cell] { cell->ShowNumber(); }));
        m_PlayInSequence->Insert(at, cell->PlayIn());
    }
    for (size_t i = 0; i < m_DrawingCards.size(); ++i)
        m_PlayInSequence->Insert(0.15f * static_cast<float>(i), m_DrawingCards[i]->PlayIn());
    m_PlayInSequence->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

// The reveal is built only now, when the play-in has finished. An earlier reveal is killed first
// so that two never drive the same cells and cards.
void ViewLiveDrawingController::InitAfterPlayInComplete() {
    BaseLottoUGUIController::InitAfterPlayInComplete();
    KillSequence(m_PlayDrawingSequence);
    m_PlayDrawingSequence = PlayDrawing();
    m_PlayDrawingSequence->OnComplete(Engine::Bound(this, [this] { DrawingSequenceOnComplete(); }));
}

// Lays out the whole reveal in advance, with p as the time cursor in seconds. With two cards, the
// first number lights at 0.5 and its select animation starts at 1.0; the stagger then moves p by 0
// and 0.1 to 1.1, so the second number lights at 1.6. The stagger grows with the number of cards:
// three add 0.3 seconds per number, four add 0.6.
std::shared_ptr<T::Sequence> ViewLiveDrawingController::PlayDrawing() {
    // The shuffle works on a copy, so the member keeps the order the server sent.
    std::vector<int32_t> order = m_WinningNumbers;
    CollectionExtensions::Shuffle(order);
    auto sequence = T::Tweens::NewSequence();
    // The id lets DisposeSelf kill the reveal by name as well as through the member.
    sequence->SetId(TWEEN_ID);
    float p = 0;
    for (int32_t w : order) {
        // A number off the board has no cell to light (reported at set-up).
        if (!OnBoard(w) || static_cast<size_t>(w) > m_DrawingNumbers.size()) continue;
        // The range check above guarantees a valid index here, even if building the board stopped
        // early. A skipped number does not advance p, so it leaves no pause.
        const auto& e = m_DrawingNumbers[static_cast<size_t>(w - 1)];
        p += 0.5f;
        // All cards holding the number are punched at the same moment. A number that no card holds
        // still lights its cell, but starts no particles.
        for (const auto& card : m_DrawingCards) {
            if (!card->Contains(w)) continue;
            sequence->InsertCallback(
                p, Engine::Bound(this, [this, e] {
                    // The content is tested when the callback runs, because DisposeSelf resets it.
                    if (!m_Content) return;
                    if (m_Content->ParticleAnchor)
                        m_Content->ParticleAnchor->SetPosition(e->transform()->position());
                    if (m_Content->Particles) m_Content->Particles->Play();
                }));
            sequence->Insert(p, card->DOCardPunch());
        }
        sequence->InsertCallback(p, Engine::Bound(e, [e] { e->ShowSelected(); }));
        p += 0.5f;
        sequence->Insert(p, e->DOSelect());
        // Particles started for this number run for 0.6 seconds: 0.5 until the select animation
        // and 0.1 more.
        sequence->InsertCallback(p + 0.1f, Engine::Bound(this, [this] {
                                     if (m_Content && m_Content->Particles) m_Content->Particles->Stop();
                                 }));
        // The stagger accumulates over the cards and carries on to the next number.
        for (size_t i = 0; i < m_DrawingCards.size(); ++i) {
            p += 0.1f * static_cast<float>(i);
            // Every card is asked, at its own staggered time. A null answer means there is nothing
            // to insert, but the card's share of the stagger has been added to p all the same.
            if (auto select = m_DrawingCards[i]->DOSelect(w, p)) sequence->Insert(p, select);
        }
    }
    // Holds for a second after the last number. The first flip comes 0.15 seconds later, and cards
    // that were not played take no slot in the stagger.
    p += 1.0f;
    for (const auto& card : m_DrawingCards) {
        if (!card->WasPlayed()) continue;
        p += 0.15f;
        sequence->InsertCallback(p, Engine::Bound(card, [card] { card->VerticalFlip(); }));
        sequence->Insert(p, card->DOCardFlip({90, 0, 0}));
    }
    return sequence;
}

// The handle is gone once disposal has begun, so a reveal ending at that point schedules nothing.
void ViewLiveDrawingController::DrawingSequenceOnComplete() {
    if (!m_UpdateHandle) return;
    m_UpdateHandle->CallLaterSeconds(RESULTS_DELAY, Engine::Bound(this, [this] { ShowDrawingResults(); }));
}

// Both totals restart from zero, so a repeated call does not add up twice. A replay also gets its
// totals, readable through the getters, but returns before any dialog or tracking. A live drawing
// then takes one of three branches: no win, cash win or token win.
void ViewLiveDrawingController::ShowDrawingResults() {
    m_CashWinValue = 0;
    m_TokenWinValue = 0;
    const auto pay = KenoPayLists();
    const bool cashDrawing = m_InitData->ServerResponse() && m_InitData->ServerResponse()->IsCashDrawing;
    // Every card result counts, whatever its status, on the standard token list.
    for (const auto& result : m_CardResults) {
        if (!result) continue;
        m_TokenWinValue += PayoutFor(pay ? &pay->StandardTimeTokenPayouts : nullptr, result->NumberOfMatches);
        if (cashDrawing)
            m_CashWinValue += PayoutFor(pay ? &pay->CashTimeCashPayouts : nullptr, result->NumberOfMatches);
    }
    if (!m_DrawingVO->IsLiveDraw) return;
    Engine::Log::Info(fmt::format("Cash Value: {} Token Value: {}", m_CashWinValue, m_TokenWinValue));
    auto app = AppContent::Instance();
    using G = GenericErrorDataVOExtensions;
    using R = RewardErrorDataVOExtensions;
    // The continue button of all three dialogs shares this callback, which clears the drawing
    // screen.
    const auto close = Engine::Bound(this, [this] { HandleRewardModalClose(); });
    if (m_TokenWinValue == 0 && m_CashWinValue == 0) {
        Engine::Log::Info("No Win");
        auto vo = Data::GenericErrorDataVO::Create();
        G::AddHeader(vo, CopyConstants::CP_PREVIOUS_LIVE_DRAWING_NO_WINS_TITLE, true);
        G::AddMessage(vo, CopyConstants::CP_PREVIOUS_LIVE_DRAWING_NO_WINS_MESSAGE, true);
        G::AddButton(vo, CopyConstants::CP_REWARD_ERROR_BUTTON_CONTINUE, close, true, true);
        // Closing the no-win dialog goes to the lobby, unlike its continue button, which just
        // clears this screen.
        G::AddCloseButton(vo, Engine::Bound(this, [this] { ShowMainMenu(); }));
        app->ShowGenericError(vo, std::nullopt);
    } else if (m_CashWinValue != 0) {
        // A cash win is told as one even when it brings no tokens.
        Engine::Log::Info("Cash Win");
        // Cash is tested before tokens, so 100 in cash with 50 tokens lands here and lists both
        // rewards. The token reward is added even when it is 0.
        auto vo = Data::RewardErrorDataVO::Create();
        G::AddButton(vo, CopyConstants::CP_REWARD_ERROR_BUTTON_CONTINUE, close, true, true);
        G::AddHeader(vo, CopyConstants::CP_REWARD_ERROR_CASH_HEADER, true);
        const std::string message = Tarsil::Util::StringContextualizer::ParseVars(
            Copy(CopyConstants::CP_REWARD_ERROR_CASH_AUTOCLAIM_MESSAGE),
            {{"cv_cash", Culture::FormatNumber(m_CashWinValue, "N0")}});
        // The message has already been looked up and filled in with the amount, so it is passed
        // with false, where the calls that pass a copy key use true.
        G::AddMessage(vo, message, false);
        R::AddReward(vo, m_CashWinValue, R::REWARD_TYPE_CASH, "");
        R::AddReward(vo, m_TokenWinValue, R::REWARD_TYPE_TOKENS, "");
        app->ShowRewardError(vo, std::nullopt);
    } else {
        // Reached only when the cash total is 0 and the token total is not.
        Engine::Log::Info("Token Win");
        auto vo = Data::RewardErrorDataVO::Create();
        G::AddHeader(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_HEADER, true);
        G::AddMessage(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_MESSAGE, true);
        R::AddSubMessage(vo, CopyConstants::CP_REWARD_ERROR_TOKENS_SUBMESSAGE, true);
        R::AddReward(vo, m_TokenWinValue, R::REWARD_TYPE_TOKENS, "");
        G::AddButton(vo, CopyConstants::CP_REWARD_ERROR_BUTTON_CONTINUE, close, true, true);
        app->ShowRewardError(vo, std::nullopt);
    }
    // Sent as soon as the dialog has been requested, without waiting for the player to close it.
    // Played counts completed cards only, while the two totals cover each non-null result.
    if (const auto& tracking = app->TrackingManager) {
        auto parameters = Make<Common::Tracking::TrackingParams>();
        (*parameters)["Played"] = m_CardsPlayed;
        (*parameters)["Tokens"] = m_TokenWinValue;
        (*parameters)["Cash"] = m_CashWinValue;
        tracking->TrackEvent(Data::TrackingConstants::KENO_LIVEDRAW_COMPLETE, parameters,
                             Data::TrackingConstants::SDK_LOTTO_SET);
    }
}

void ViewLiveDrawingController::HandleRewardModalClose() {
    ClearSelf();
}

void ViewLiveDrawingController::ShowMainMenu() {
    AppContent::Instance()->ShowAppLobby();
}

void ViewLiveDrawingController::HandleViewOnChangeTime() {
    ShowPreviousLiveDrawPicker();
}

void ViewLiveDrawingController::ShowPreviousLiveDrawPicker() {
    // This screen stays behind the prompt.
    if (m_ContentManager) m_ContentManager->Show(Make<PreviousLiveDrawingsPromptController>(), false);
}

void ViewLiveDrawingController::HandleViewOnMainMenu() {
    ShowMainMenu();
}

// Cells leave in reverse, 0.01 seconds apart: on a full board number 99 starts at 0 and number 1
// at 0.98. Cards get no tween of their own here. Without content the play-out completes at once,
// so closing is not held up.
void ViewLiveDrawingController::PlayOut() {
    KillSequence(m_PlayOutSequence);
    if (!m_Content) return PlayOutComplete();
    m_PlayOutSequence = m_Content->PlayOut();
    if (!m_PlayOutSequence) m_PlayOutSequence = T::Tweens::NewSequence();
    const size_t n = m_DrawingNumbers.size();
    for (size_t k = 0; k < n; ++k)
        m_PlayOutSequence->Insert(0.01f * static_cast<float>(k), m_DrawingNumbers[n - 1 - k]->PlayOut());
    m_PlayOutSequence->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void ViewLiveDrawingController::DisposeSelf() {
    // Taken out of the member before disposal, so the results can no longer be scheduled while the
    // sequences below are being killed.
    if (auto handle = std::move(m_UpdateHandle)) handle->Dispose();
    if (m_Content && m_Content->BackgroundPartyParticlesRawImage)
        T::Tweens::Kill(m_Content->BackgroundPartyParticlesRawImage);
    // Sequences go before the cells and cards, because their tweens and callbacks act on those
    // elements.
    KillSequence(m_PlayInSequence);
    KillSequence(m_PlayDrawingSequence);
    KillSequence(m_PlayOutSequence);
    T::Tweens::Kill(TWEEN_ID);
    // The check skips elements that have already been disposed elsewhere, so none is disposed
    // twice.
    for (const auto& cell : m_DrawingNumbers)
        if (cell && !cell->IsDisposed()) cell->Dispose();
    for (const auto& card : m_DrawingCards)
        if (card && !card->IsDisposed()) card->Dispose();
    m_DrawingNumbers.clear();
    m_DrawingCards.clear();
    m_CardResults.clear();
    if (m_Content) {
        m_Content->OnChangeTime.Remove(this, &ViewLiveDrawingController::HandleViewOnChangeTime);
        m_Content->OnMainMenu.Remove(this, &ViewLiveDrawingController::HandleViewOnMainMenu);
        // The cameras let go of their textures before these are released below; otherwise they
        // would still be drawing into a released target.
        if (m_Content->ParticleCamera) m_Content->ParticleCamera->SetTargetTexture(nullptr);
        if (m_Content->BackgroundPartyParticleCamera)
            m_Content->BackgroundPartyParticleCamera->SetTargetTexture(nullptr);
    }
    if (m_ParticleRenderTexture) m_ParticleRenderTexture->Release();
    if (m_PartyParticleRenderTexture) m_PartyParticleRenderTexture->Release();
    m_ParticleRenderTexture.reset();
    m_PartyParticleRenderTexture.reset();
    // Dropped only after the handlers and cameras have been detached through it. From here the
    // Content getter returns null.
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
