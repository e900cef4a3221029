#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "games/keno/hud/IKenoProgressBarHUD.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Keno {

class IKenoController;
class KenoProgressBarBadgeElement;
class KenoProgressBarHUDContent;
class KenoProgressBarHUDInitData;
class KenoProgressBarProgressElement;

// The keno HUD over the keno screens: the path's progress bar, the countdown to the shutdown, the
// contest-entry counter and the submission bar with the badges a card earned. The app context
// drives it from the HUD bus; it decides nothing about the path and reports on the bus when it has
// finished showing what it was given.
class KenoProgressBarHUDController : public Lotto::UI::BaseLottoUGUIController, public IKenoProgressBarHUD {
public:
    static constexpr char LAYOUT[] = "KenoProgressBarHUDContent_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL30KenoProgressBarHUDAssets";
    static constexpr char PROGRESS_ELEMENT_ASSET[] = "KenoProgressBarProgressElement_TProc.prefab";
    static constexpr char SUPER_PRIZE_BADGE_ASSET[] = "KenoProgressBarSuperPrizeBadge_TProc.prefab";
    static constexpr char EXTRA_ENTRY_BADGE_ASSET[] = "KenoProgressBarExtraEntryBadge_TProc.prefab";
    static constexpr float PROGRESS_BAR_HEIGHT = 150.0f;
    static constexpr float SUBMISSION_BAR_HEIGHT = 75.0f;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float BADGE_INTRO_SECONDS = 0.75f;

    explicit KenoProgressBarHUDController(std::shared_ptr<KenoProgressBarHUDInitData> initData);

    // Makes this HUD the app context's keno HUD; the engine reset keeps it so.
    static void Register();

    // The clock the HUD reads; the app's when none is given.
    void SetKenoController(std::shared_ptr<IKenoController> clock) { m_Clock = std::move(clock); }

    void InitAfterPrefabLoadComplete() override;

    void ShowProgressBar(
        const std::vector<std::shared_ptr<Lotto::Data::ProgressBarElementVO>>& progress) override;
    void HideProgressBar();
    void Reset() override;
    void ShowSubmissionBar(const std::string& text) override;
    void HideSubmissionBar() override;
    void ShowContestEntrySubmissions(const std::shared_ptr<Lotto::Data::SubmitKenoCardSRVO>& data) override;
    void Clear() { ClearSelf(); }
    void ToggleBackground(bool shown);
    bool IsDisposed() const override { return TAbstractDisposable::IsDisposed(); }

    const std::shared_ptr<KenoProgressBarHUDContent>& Content() const { return m_Content; }
    const std::vector<std::shared_ptr<KenoProgressBarProgressElement>>& AllElements() const {
        return m_AllElements;
    }
    const std::vector<std::shared_ptr<KenoProgressBarBadgeElement>>& ContestEntries() const {
        return m_ContestEntries;
    }
    int32_t CurrentEntryCount() const { return m_CurrentEntryCount; }
    bool IsUpdatingContestEntries() const { return m_IsUpdatingContestEntries; }
    bool IsUpdatingProgress() const { return m_IsUpdatingProgress; }
    bool HasSubmissionBarPlayedIn() const { return m_HasSubmitionBarPlayedIn; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<IKenoController> Clock() const;
    void BuildItems();
    void DestroyItems();
    void UpdateCountdown();
    void HandleProgressBarShown();
    void CheckComplete();
    void ShowEntryCount();
    void Send(const char* message);

    std::shared_ptr<KenoProgressBarHUDContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::vector<std::shared_ptr<KenoProgressBarProgressElement>> m_AllElements;
    std::vector<std::shared_ptr<Lotto::Data::ProgressBarElementVO>> m_DataVOs;
    std::vector<std::shared_ptr<KenoProgressBarBadgeElement>> m_ContestEntries;
    int32_t m_CurrentEntryCount = 0;
    Engine::Vector3 m_CollectPosition;
    uint32_t m_DelayedShowBarCompleteCall = 0;
    bool m_ShowWeeklyEntries = false;
    std::shared_ptr<KenoProgressBarHUDInitData> m_InitData;
    std::shared_ptr<Engine::Tweening::Sequence> m_UpdateProgressSequence;
    std::shared_ptr<Engine::Tweening::Sequence> m_ContestEntriesSequence;
    bool m_IsUpdatingContestEntries = false;
    bool m_IsUpdatingProgress = false;
    bool m_HasSubmitionBarPlayedIn = false;
    bool m_ShouldHideSubmitionBar = false;
    std::shared_ptr<IKenoController> m_Clock;
};

}  // namespace Vexlo::Keno
