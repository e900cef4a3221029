/*
 * Runs the keno HUD: a progress bar and a submission bar that slide in and out, a draw countdown,
 * and a timeline of contest-entry badges. Register gives the app context a factory for it, and the
 * widgets are set up once the layout has loaded. Progress and badges run independently, each with
 * its own busy flag, and CheckComplete reports to the HUD mediator when both are idle. m_DataVOs
 * and m_AllElements are matched by index throughout. Methods that touch the layout do nothing or
 * return early while m_Content is null, which is the case before loading and after disposal.
 */
#include "games/keno/hud/KenoProgressBarHUDController.h"

#include <cmath>

#include <fmt/format.h>

#include "assets/management/AssetManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/MediatorConstants.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentManager.h"
#include "framework/core/UpdateHandle.h"
#include "games/keno/card/KenoCardSupport.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/hud/KenoProgressBarBadgeElement.h"
#include "games/keno/hud/KenoProgressBarHUDContent.h"
#include "games/keno/hud/KenoProgressBarHUDInitData.h"
#include "games/keno/hud/KenoProgressBarProgressElement.h"
#include "games/keno/records/KenoContestEntryVO.h"
#include "games/keno/records/ProgressBarElementVO.h"
#include "games/keno/records/SubmitKenoCardSRVO.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Engine::Tweening::Ease;
using Engine::Tweening::Sequence;
using Engine::Tweening::Tweens;
using Lotto::Data::KenoContestEntryVO;
using Lotto::Data::MediatorConstants;
namespace T = Engine::Tweening;

namespace {
// The value is unused; initialising it runs Register during static initialisation, before the app
// context can ask for a HUD.
const bool s_Registered = [] {
    KenoProgressBarHUDController::Register();
    return true;
}();

// Components made here are disposed by this controller itself, in DestroyItems,
// ShowContestEntrySubmissions or DisposeSelf.
template <typename C>
std::shared_ptr<C> MakeFrom(const char* asset) {
    return Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<C>(asset);
}
}  // namespace

// A null initData is replaced by an empty one, so m_InitData can be read without a check once the
// layout has loaded.
KenoProgressBarHUDController::KenoProgressBarHUDController(
    std::shared_ptr<KenoProgressBarHUDInitData> initData)
    : BaseLottoUGUIController(Lotto::Data::UIConstants::LAYER_UGUI_KENO_HUD, LAYOUT, {LIBRARY}),
      m_InitData(initData ? std::move(initData) : Make<KenoProgressBarHUDInitData>()) {}

void KenoProgressBarHUDController::Register() {
    Lotto::AppContent::SetDefaultKenoHudShower(
        [](const std::vector<std::shared_ptr<Lotto::Data::ProgressBarElementVO>>& initialProgress,
           std::function<void()> onPlayedIn) -> std::shared_ptr<IKenoProgressBarHUD> {
            auto app = Lotto::AppContent::Instance();
            // Without a content manager there is nothing to show the HUD, so the caller has to
            // expect a null result.
            if (!app->ContentManager) return nullptr;
            auto data = Make<KenoProgressBarHUDInitData>();
            data->InitialProgress = initialProgress;
            auto hud = Make<KenoProgressBarHUDController>(data);
            // The callback is the app context's, bound to it.
            hud->OnPlayInComplete.Add(hud, [onPlayedIn] {
                if (onPlayedIn) onPlayedIn();
            });
            // Show comes after the callback is added, so a play-in that finishes early is still
            // reported.
            app->ContentManager->Show(hud);
            return hud;
        });
}

// A clock held by this HUD wins over the app's. The result can still be null, so callers that use
// it directly check it first.
std::shared_ptr<IKenoController> KenoProgressBarHUDController::Clock() const {
    return m_Clock ? m_Clock : KenoCardSupport::AppClock();
}

void KenoProgressBarHUDController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<KenoProgressBarHUDContent>();
    if (!m_Content) return;
    const auto& c = *m_Content;
    if (c.Background) c.Background->sceneObject()->SetActive(false);
    if (c.ExtraEntryElement) c.ExtraEntryElement->SceneObject()->SetActive(false);
    if (c.SuperPrizeElement) c.SuperPrizeElement->SceneObject()->SetActive(false);
    const auto scale = Lotto::AspectRatioUtil::GetFullScale();
    for (const auto& rect : {c.BarVisuals, c.Visuals, c.SubmissionVisuals})
        if (rect) rect->SetLocalScale(scale);
    // Read after the scaling above, so that any shift it causes is included. Weekly badges fly to
    // this point later, and it is not refreshed if the label moves.
    if (c.EntriesNumberLbl) m_CollectPosition = c.EntriesNumberLbl->transform()->position();
    // Both bars start in their hidden positions, one a bar height below its resting place and the
    // other a bar height above. The hide methods slide them back to these same offsets, and the
    // show methods slide them to 0.
    c.BarVisuals->SetAnchoredPosition({0, -PROGRESS_BAR_HEIGHT});
    c.SubmissionVisuals->SetAnchoredPosition({0, SUBMISSION_BAR_HEIGHT});
    const auto& appData = Lotto::AppContent::Instance()->AppData;
    m_ShowWeeklyEntries = appData && appData->Config && appData->Config->ShouldShowWeeklyEntires;
    if (c.DailyEntriesContainer) c.DailyEntriesContainer->sceneObject()->SetActive(m_ShowWeeklyEntries);
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("KenoProgressBarHUD");
    m_UpdateHandle->OnUpdate.Add(this, [this] { UpdateCountdown(); });
    m_DataVOs = m_InitData->InitialProgress;
    // Clearing first keeps a repeated initialisation from adding a second set of items.
    DestroyItems();
    BuildItems();
}

// Creates one item per record in m_DataVOs, in order, which is what lets later code pair the two
// lists by index.
void KenoProgressBarHUDController::BuildItems() {
    int32_t cards = 0;
    int32_t others = 0;
    const auto clock = Clock();
    for (const auto& vo : m_DataVOs) {
        auto item = MakeFrom<KenoProgressBarProgressElement>(PROGRESS_ELEMENT_ASSET);
        item->SceneObject()->SetActive(true);
        item->SetKenoController(clock);
        const bool card = vo && vo->Type == KenoProgressBarProgressElement::CARD_TYPE;
        // Cards and other items are numbered separately from 1: card, other, card, other gives 1,
        // 1, 2, 2. A null record counts as an other.
        item->Init(m_Content->ProgressContainer, vo, card ? ++cards : ++others);
        m_AllElements.push_back(item);
    }
    // The element placed in the layout is hidden, because the bar shows the items created from the
    // asset instead.
    m_Content->ProgressElement->SceneObject()->SetActive(false);
}

void KenoProgressBarHUDController::DestroyItems() {
    for (const auto& item : m_AllElements)
        if (item && !item->IsDisposed()) item->Dispose();
    m_AllElements.clear();
}

// Runs on each update. 75.4 s becomes 75400 ms and shows as 01:15. Minutes wrap at 60, so a full
// hour shows as 00:00.
void KenoProgressBarHUDController::UpdateCountdown() {
    if (!m_Content || !m_Content->TimerLbl) return;
    const auto clock = Clock();
    if (!clock) return;
    const auto milliseconds = static_cast<int64_t>(
        std::llround(static_cast<double>(clock->GetSecondsUntilNextDrawShutdown()) * 1000.0));
    const int64_t minutes = (milliseconds / 60000) % 60;
    const int64_t seconds = (milliseconds / 1000) % 60;
    // Once the remaining time is a second or more past zero, a negative part keeps the last text
    // on the label. At -5 s, for instance, seconds is -5 and nothing is written.
    if (minutes < 0 || seconds < 0) return;
    m_Content->TimerLbl->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
}

// The message is dropped when there is no HUD mediator.
void KenoProgressBarHUDController::Send(const char* message) {
    if (const auto& hud = Lotto::AppContent::Instance()->HUDMediator()) SendMessage(*hud, message);
}

// ---- Progress bar -------------------------------------------------------------------------------

void KenoProgressBarHUDController::ShowProgressBar(
    const std::vector<std::shared_ptr<Lotto::Data::ProgressBarElementVO>>& progress) {
    if (!m_Content) return;
    // Set before the slide starts, so that badges finishing in the meantime do not report the
    // whole update as complete. HideProgressBar clears it after the bar has slid out.
    m_IsUpdatingProgress = true;
    m_DataVOs = progress;
    const auto& bar = m_Content->BarVisuals;
    Tweens::Kill(bar);
    // The items change state after the bar has arrived, so the player sees the progress happen.
    T::MoveAnchoredY(bar, 0.0f, SLIDE_SECONDS)->OnComplete(Engine::Bound(this, [this] {
        HandleProgressBarShown();
    }));
}

void KenoProgressBarHUDController::HandleProgressBarShown() {
    if (m_UpdateProgressSequence) m_UpdateProgressSequence->Kill();
    m_UpdateProgressSequence = Tweens::NewSequence();
    m_UpdateProgressSequence->SetId("KenoProgressBarHUD");
    for (size_t i = 0; i < m_DataVOs.size(); ++i) {
        // The items were built from the initial progress, and a later update may carry more
        // records. With 6 records for 5 items, the first 5 animate and the sixth is logged and
        // skipped.
        if (i >= m_AllElements.size()) {
            Engine::Log::Error(
                fmt::format("KenoProgressBarHUD: {} progress elements for {} items; the rest are "
                            "skipped",
                            m_DataVOs.size(), m_AllElements.size()));
            break;
        }
        // Append plays the items one after another, in bar order.
        m_UpdateProgressSequence->Append(m_AllElements[i]->SetCurrentState(m_DataVOs[i]));
    }
    m_UpdateProgressSequence->OnComplete(Engine::Bound(this, [this] {
        m_UpdateProgressSequence.reset();
        if (!m_UpdateHandle) return;
        // The finished bar rests for 1 s here and for another 1 s through the delay in
        // HideProgressBar. The call's id is kept so DisposeSelf can cancel it, and goes back to 0
        // once the call has run.
        m_DelayedShowBarCompleteCall = m_UpdateHandle->CallLaterSeconds(1.0f, Engine::Bound(this, [this] {
                                                                            m_DelayedShowBarCompleteCall = 0;
                                                                            HideProgressBar();
                                                                        }));
    }));
}

void KenoProgressBarHUDController::HideProgressBar() {
    if (!m_Content) return;
    if (m_Content->Background) m_Content->Background->sceneObject()->SetActive(false);
    const auto& bar = m_Content->BarVisuals;
    Tweens::Kill(bar);
    T::MoveAnchoredY(bar, -PROGRESS_BAR_HEIGHT, SLIDE_SECONDS)
        ->SetDelay(1.0f)
        ->OnComplete(Engine::Bound(this, [this] {
            // Done after the slide, when the bar is back in its hidden position, so the dots of
            // unfinished path items are not seen to jump.
            for (const auto& item : m_AllElements)
                if (!item->IsCard() && !item->IsCompleted()) item->ResetMiniPathDots();
            m_IsUpdatingProgress = false;
            CheckComplete();
        }));
}

// Called at the end of both the progress and the badge run, so whichever finishes last sends the
// message. If just one was started, the other flag is already false and it sends alone.
void KenoProgressBarHUDController::CheckComplete() {
    Engine::Log::Info(fmt::format("m_IsUpdatingContestEntries={}, m_IsUpdatingProgress={}",
                                  m_IsUpdatingContestEntries ? "True" : "False",
                                  m_IsUpdatingProgress ? "True" : "False"));
    if (!m_IsUpdatingContestEntries && !m_IsUpdatingProgress)
        Send(MediatorConstants::KENO_HUD_PROGRESS_UPDATE_COMPLETE);
}

// Clears the flags in the shared records themselves, so other holders of the same records see the
// change too. Stops at the shorter list, and hands null records on to the item unchanged.
void KenoProgressBarHUDController::Reset() {
    for (size_t i = 0; i < m_DataVOs.size() && i < m_AllElements.size(); ++i) {
        if (const auto& vo = m_DataVOs[i]) {
            vo->IsCompleted = false;
            vo->IsUnlocked = false;
        }
        m_AllElements[i]->SetCurrentState(m_DataVOs[i]);
    }
}

// ---- Submission bar ---------------------------------------------------------------------------

void KenoProgressBarHUDController::ShowSubmissionBar(const std::string& text) {
    if (!m_Content) return;
    m_HasSubmitionBarPlayedIn = false;
    if (m_Content->SubmissionLbl) m_Content->SubmissionLbl->SetText(text);
    const auto& bar = m_Content->SubmissionVisuals;
    Tweens::Kill(bar);
    T::MoveAnchoredY(bar, 0.0f, SLIDE_SECONDS)->OnComplete(Engine::Bound(this, [this] {
        // Has to be set before the deferred hide below, since HideSubmissionBar would otherwise
        // just postpone itself again.
        m_HasSubmitionBarPlayedIn = true;
        if (m_ShouldHideSubmitionBar) {
            m_ShouldHideSubmitionBar = false;
            HideSubmissionBar();
        }
        Send(MediatorConstants::SHOW_KENO_HUD_SUBMISSION_BAR_COMPLETE);
    }));
}

void KenoProgressBarHUDController::HideSubmissionBar() {
    if (!m_Content) return;
    // A hide that arrives during the slide-in is remembered and carried out when the bar has
    // arrived, so the text is not cut off halfway.
    if (!m_HasSubmitionBarPlayedIn) {
        m_ShouldHideSubmitionBar = true;
        return;
    }
    const auto& bar = m_Content->SubmissionVisuals;
    Tweens::Kill(bar);
    // The delay leaves the text readable for 1 s more, including when the hide was deferred.
    T::MoveAnchoredY(bar, SUBMISSION_BAR_HEIGHT, SLIDE_SECONDS)->SetDelay(1.0f);
}

void KenoProgressBarHUDController::ToggleBackground(bool shown) {
    if (m_Content && m_Content->Background) m_Content->Background->sceneObject()->SetActive(shown);
    Engine::Log::Info(std::string("ToggleBackground ") + (shown ? "True" : "False"));
}

// ---- Contest entries --------------------------------------------------------------------------

void KenoProgressBarHUDController::ShowEntryCount() {
    if (!m_Content || !m_Content->EntriesNumberLbl) return;
    // Pads to two digits: 7 shows as 07, while 123 is shown in full.
    m_Content->EntriesNumberLbl->SetText(fmt::format("{:02}", m_CurrentEntryCount));
}

// Builds the whole badge timeline at once: the intros in entry order, then the exits in reverse.
// Badges from the previous submission are disposed first, so two sets never overlap.
void KenoProgressBarHUDController::ShowContestEntrySubmissions(
    const std::shared_ptr<Lotto::Data::SubmitKenoCardSRVO>& data) {
    for (const auto& badge : m_ContestEntries)
        if (badge && !badge->IsDisposed()) badge->Dispose();
    m_ContestEntries.clear();
    if (!data || !data->ContestEntries || !m_Content) {
        // With nothing to play, the message is sent straight away, as no sequence will run to send
        // it.
        Send(MediatorConstants::KENO_HUD_PROGRESS_UPDATE_COMPLETE);
        return;
    }
    m_IsUpdatingContestEntries = true;
    const auto& entries = *data->ContestEntries;
    const size_t n = entries.size();
    // The counter starts at the first stored record's Count, or 0 without one, and rises by one
    // for each weekly badge collected.
    m_CurrentEntryCount = data->StoredContestEntries && !data->StoredContestEntries->empty() &&
                                  data->StoredContestEntries->front()
                              ? data->StoredContestEntries->front()->Count
                              : 0;
    const auto clock = Clock();
    ShowEntryCount();
    if (m_Content->EntriesNumberLbl && clock)
        m_Content->EntriesNumberLbl->SetColor(clock->GetKenoColorForCard(clock->CardIndex()));

    if (m_ContestEntriesSequence) m_ContestEntriesSequence->Kill();
    auto s = Tweens::NewSequence();
    m_ContestEntriesSequence = s;
    s->SetId("KenoProgressBarHUD");
    if (n > 0) {
        if (m_Content->Background) m_Content->Background->sceneObject()->SetActive(true);
        float t = 0;
        // Captures t by reference, so each badge's intro starts at the time reached when place is
        // called. A null entry becomes a super-prize badge with an empty name, and weekly entries
        // are left out when the config hides them.
        auto place = [&](const std::shared_ptr<KenoContestEntryVO>& entry,
                         const std::shared_ptr<Engine::UI::RectTransform>& contestParent,
                         const std::shared_ptr<Engine::UI::RectTransform>& weeklyParent) {
            const bool weekly = entry && entry->Type == KenoContestEntryVO::TYPE_EXTRA_ENTRY;
            if (weekly && !m_ShowWeeklyEntries) return;
            auto badge = MakeFrom<KenoProgressBarBadgeElement>(weekly ? EXTRA_ENTRY_BADGE_ASSET
                                                                      : SUPER_PRIZE_BADGE_ASSET);
            badge->SceneObject()->SetActive(true);
            badge->Init(weekly ? weeklyParent : contestParent, entry ? entry->Name : std::string(),
                        weekly ? KenoContestEntryVO::TYPE_EXTRA_ENTRY : KenoContestEntryVO::TYPE_SUPER_PRIZE,
                        clock);
            m_ContestEntries.push_back(badge);
            s->Insert(t, badge->Intro(BADGE_INTRO_SECONDS));
        };
        if (n == 1) {
            place(entries.front(), m_Content->SingleBadgeContainer, m_Content->SingleBadgeContainer);
            t = 1;
        } else {
            // Intros start 1.5 s apart, and a weekly entry that is left out still uses its slot.
            // Two entries start at 0 and 1.5 s, and t ends at 4 s.
            for (const auto& entry : entries) {
                place(entry, m_Content->SuperPrizeBadgeContainer, m_Content->ExtraEntryBadgeContainer);
                t += 1.5f;
            }
            t += 1;
        }
        // For a prize followed by a weekly award, t is 4 s and the last badge leaves first. With B
        // for BADGE_INTRO_SECONDS, the weekly badge is collected at 4 + B, and the prize plays out
        // at 4.9 + 2B.
        for (auto it = m_ContestEntries.rbegin(); it != m_ContestEntries.rend(); ++it) {
            const auto& badge = *it;
            t += BADGE_INTRO_SECONDS;
            if (badge->BadgeType() != KenoContestEntryVO::TYPE_EXTRA_ENTRY) {
                s->Insert(t, badge->PlayOut());
                continue;
            }
            s->Insert(t, badge->Collect(m_CollectPosition));
            // The badge reaches the counter 0.5 s into Collect. The label punches just after, at
            // 0.6 s, and the number changes at 0.9 s, while the badge is shrinking away.
            if (m_Content->EntriesNumberLbl)
                s->Insert(t + 0.6f, T::PunchScale(m_Content->EntriesNumberLbl->transform(),
                                                  {0.2f, 0.2f, 0.2f}, 0.5f, 7, 0.5f));
            s->InsertCallback(t + 0.9f, Engine::Bound(this, [this] {
                                  ++m_CurrentEntryCount;
                                  ShowEntryCount();
                              }));
            t += 0.9f;
        }
    }
    s->OnComplete(Engine::Bound(this, [this] {
        // The handle and flag are cleared before CheckComplete, which would otherwise still see
        // the badges as busy.
        m_ContestEntriesSequence.reset();
        m_IsUpdatingContestEntries = false;
        CheckComplete();
    }));
}

// Stops the animations and the pending call before the layout is let go, and leaves the base class
// until last.
void KenoProgressBarHUDController::DisposeSelf() {
    DestroyItems();
    for (const auto& badge : m_ContestEntries)
        if (badge && !badge->IsDisposed()) badge->Dispose();
    m_ContestEntries.clear();
    if (m_UpdateProgressSequence) m_UpdateProgressSequence->Kill();
    m_UpdateProgressSequence.reset();
    if (m_ContestEntriesSequence) m_ContestEntriesSequence->Kill();
    m_ContestEntriesSequence.reset();
    // The bar slides belong to no stored sequence, so they are killed through their targets, which
    // needs m_Content still set.
    if (m_Content) {
        if (m_Content->BarVisuals) Tweens::Kill(m_Content->BarVisuals);
        if (m_Content->SubmissionVisuals) Tweens::Kill(m_Content->SubmissionVisuals);
    }
    m_Content.reset();
    if (m_UpdateHandle) {
        // The id is 0 when the delayed hide has already run.
        m_UpdateHandle->CancelCall(m_DelayedShowBarCompleteCall);
        m_UpdateHandle->Dispose();
    }
    m_UpdateHandle.reset();
    m_Clock.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Keno
