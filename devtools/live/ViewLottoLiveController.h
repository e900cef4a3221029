/*
 * Declares the screen's controller, the bundle of scene references it works on and the nine states
 * it can show. DescribeFields names the content's members to a FieldTable, and the controller
 * keeps that content in m_Content. Ownership runs one way: the controller holds the content, the
 * content holds the information panels, and the panels point back to the controller only weakly.
 * The current state is kept as an integer and handed out as LottoLiveStates, so the enum values
 * and the state count have to agree.
 */
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "shell/screens/BaseLottoUGUIContent.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RawImage;
}  // namespace Engine::UI
namespace Engine::Tweening {
class Sequence;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Live::UI {

class ViewLottoLiveInfoElement;
class ViewLottoLiveCountdownInfo;
class ViewLottoLiveCheckInInfo;
class ViewLottoLiveJustMissedInfo;
class ViewLottoLiveReplayInfo;
class ViewLottoLiveAllPlayedInfo;

class LottoLiveInitData {};

// The values run from 0 to 8 without a gap, so a counter can be cast straight to a state. A new
// state belongs at the end, with NUMBER_OF_LOTTO_LIVE_STATES raised to match.
enum class LottoLiveStates : int32_t {
    Countdown = 0,
    CheckIn = 1,
    CheckedIn = 2,
    JustMissed = 3,
    ReplayCountdown = 4,
    ReplayReady = 5,
    ReplayPending = 6,
    AllPlayed = 7,
    TechnicalDifficulty = 8
};

class ViewLottoLiveContent : public Lotto::UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewLottoLiveContent>& fields);

    std::shared_ptr<Engine::SceneObject> LottoSplashContainerGO, LottoLiveContainerGO, VideoContainerGO,
        VideoHeaderGO, VideoPlayButtonGO, VideoReplayButtonGO;
    std::shared_ptr<Engine::UI::CanvasGroup> LottoSplashContainerCG, LottoLiveContainerCG;
    std::shared_ptr<Engine::UI::Label> LobbyButtonLabel, OfficialRulesLabel, SweepstakesFactsLabel,
        VideoHeaderLabel, VideoMessageLabel;
    std::shared_ptr<Engine::UI::RawImage> VideoRawImage;
    std::shared_ptr<Engine::UI::Image> VideoOverlayImage;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> LobbyButton, OfficialRulesButton,
        SweepstakesFactsButton, VideoOverlayButton;
    // There are fewer panels than states: the check-in and replay panels have sub-states of their
    // own, chosen with SetCheckInState and SetReplayInfoState.
    std::shared_ptr<ViewLottoLiveCountdownInfo> CountdownInfo;
    std::shared_ptr<ViewLottoLiveCheckInInfo> CheckInInfo;
    std::shared_ptr<ViewLottoLiveJustMissedInfo> JustMissedInfo;
    std::shared_ptr<ViewLottoLiveReplayInfo> ReplayInfo;
    std::shared_ptr<ViewLottoLiveAllPlayedInfo> AllPlayedInfo;
};

// The prototype of the daily lotto live show: fixed sample texts; each tap on the video area steps
// through the nine display states. Its only way out is the lobby button.
class ViewLottoLiveController : public Lotto::UI::BaseLottoUGUIController {
public:
    // One more than the last enumerator: TechnicalDifficulty is 8, so the count is 9.
    static constexpr int32_t NUMBER_OF_LOTTO_LIVE_STATES = 9;
    static constexpr Engine::Color VIDEO_OVERLAY_COLOR{0.2f, 0.2f, 0.2f, 0.5f};
    static constexpr Engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr char LAYOUT[] = "ViewLottoLive_TProc.prefab";
    static constexpr char UI_LIBRARY[] = "LibraryViewLottoLiveUIAssets";
    static constexpr char BG_LIBRARY[] = "LibraryViewLottoLiveBGAssets";

    explicit ViewLottoLiveController(std::shared_ptr<LottoLiveInitData> initData);

    void InitAfterPrefabLoadComplete() override;
    void SetCurrentLottoLiveState(LottoLiveStates state);
    // The cast checks no range, so the result names a real state only while m_CurrentState stays
    // within 0 to 8.
    LottoLiveStates CurrentState() const { return static_cast<LottoLiveStates>(m_CurrentState); }
    // Returns a reference to the member itself; copy the shared_ptr to keep the content beyond the
    // controller's life.
    const std::shared_ptr<ViewLottoLiveContent>& Content() const { return m_Content; }
    const std::shared_ptr<ViewLottoLiveInfoElement>& CurrentElement() const { return m_CurrentElement; }

protected:
    void DisposeSelf() override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;

private:
    void HookButtons(bool hook);
    void KillPlayIn();
    void HandleLobbyButtonOnClick();
    void HandleOfficialRulesButtonOnClick() {}
    void HandleSweepstakesFactsButtonOnClick() {}
    void HandleVideoPlaybackButtonOnClick();

    int32_t m_CurrentState = 0;
    std::shared_ptr<Engine::Tweening::Sequence> m_PlayInOutSequence;
    std::shared_ptr<ViewLottoLiveContent> m_Content;
    // Held by the base type, so SetEnabled and SetDisabled reach the override of whichever panel
    // it points to.
    std::shared_ptr<ViewLottoLiveInfoElement> m_CurrentElement;
    std::shared_ptr<LottoLiveInitData> m_InitData;
};

}  // namespace Vexlo::Lotto::Live::UI
