/*
 * Declares the controller that holds the state of one slot machine screen and joins its prefab
 * content, reels, pay lines, server services and modals. A spin does not run in one call: the
 * press, the server's answer, the frame updates and the stop of each reel come to separate
 * handlers, and the member flags carry the phase from one to the next. Listener tokens, tweens and
 * services are members for the same reason, so a later handler or the disposal can reach what an
 * earlier one began. Outside code follows the screen through its events and const accessors.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "path/load/ViewPathGameController.h"

namespace Engine::Tweening {
// The classes declared ahead of the controller appear in this header only behind shared_ptr, which
// accepts an incomplete type. Code that dereferences one of these pointers has to include that
// class's own header.
class Sequence;
class Tween;
}  // namespace Engine::Tweening
namespace Tarsil::Ads::Handle {
class IAdHandle;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Lotto::Data {
class CachedImageVO;
class CachedSpriteSheetVO;
class SlotPaytableDataVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::Net {
class CompleteSlotMachineService;
class SlotMachineMoreCoinsService;
class SpinSlotMachineService;
class SubmitCasualSlotsScoreService;
}  // namespace Vexlo::Lotto::Net
namespace Vexlo::Lotto::UI {
class GenericErrorController;
class HowToPlayModalController;
}  // namespace Vexlo::Lotto::UI
namespace Vexlo::Lotto::Game {
class SlotMachineVO;
class SlotPlayResultVO;
class SlotReelSpriteSheetVO;
}  // namespace Vexlo::Lotto::Game
namespace Engine {
class Texture2D;
}
namespace Engine::UI {
class Label;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Tarsil::Command {
class ICommand;
}
namespace Tarsil::AssetManagement {
class LibraryHandle;
}

namespace Vexlo::Lotto::Game::SlotMachine {

class CashValueVO;
class SlotMachinePayLine;
class SlotMachineReel;
class SlotPayoutModalController;
class ViewSlotMachineContent;
class ViewSlotMachineInitData;

// The slot machine screen of the keno path and the keno time-waster. A tournament machine gives a
// fixed number of free spins whose wins add to a score and is finished on the server when they run
// out; a casual machine plays for coins with lines, a bet per line, a video top-up and a submit
// button. The server decides every spin; the screen runs the reels to its result and shows the
// winning lines.
class ViewSlotMachineController : public Path::ViewPathGameController {
public:
    // Static constexpr members are implicitly inline from C++17 on, so these arrays can be passed
    // by pointer or reference without a definition in a source file.
    static constexpr char CONTENT_GROUP[] = "UGUI VIEW";
    static constexpr char LAYOUT[] = "ViewSlotMachine_TProc.prefab";
    static constexpr char COMMON_LIBRARY[] = "LibraryL23SlotMachineCommonAssets";
    static constexpr char BG_LIBRARY[] = "LibraryL23SlotMachineBGAssets";
    static constexpr char KENO_NOTIFICATION_GROUP[] = "UGUI KENO NOTIFICATION";
    static constexpr char THEME_REEL_SPRITE_SHEET[] = "theme_reel_sprite_sheet_key";
    static constexpr char UPDATE_HANDLE[] = "ViewSlotMachine";
    static constexpr char AD_PLACEMENT[] = "KenoTimeWaster";
    static constexpr char SPIN_FAILURE_CONTEXT[] = "HandleSpinSlotMachineServiceOnFailure";
    // Position and spacing belong together in pairs, one for three reels and one for five. Fewer
    // reels stand further apart, 50 against 16, so a change to one value of a pair calls for a
    // look at the other.
    static constexpr float THREE_REEL_CONTAINER_POS = 4;
    static constexpr float THREE_REEL_SPACING = 50;
    static constexpr float FIVE_REEL_CONTAINER_POS = 7;
    static constexpr float FIVE_REEL_SPACING = 16;
    static constexpr int32_t MAX_REELS = 10;

    explicit ViewSlotMachineController(std::shared_ptr<ViewSlotMachineInitData> initData);

    Engine::Event<> OnExitCasualSlots;
    Engine::Event<> OnCloseReady;
    // Raised as each reel stops (its index), for whoever shows the play.
    Engine::Event<int32_t> OnReelStopped;

    // Finishes the tournament game on the server, whatever the mode. Asked during a spin, it runs
    // when that spin has ended.
    void SubmitSlots();
    bool IsCloseReady() const { return m_IsCloseReady; }
    // A plain assignment that does not raise OnCloseReady; code that wants listeners told has to
    // raise the event as well.
    void SetIsCloseReady(bool value) { m_IsCloseReady = value; }
    // Returns a reference to the member itself, null until a result is stored. A caller who keeps
    // the reference sees the next result assigned; one who wants to hold on to this play must copy
    // the shared_ptr.
    const std::shared_ptr<SlotPlayResultVO>& SlotResultDataVO() const { return m_SlotResultDataVO; }

    void HandlePostRegistrationSuccess() override;
    void HandlePostRegistrationFailure() override;
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;

    // The spin press, as the spin button and the pull handle give it (none: the live-draw dialog).
    void HandleSpinPress(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& sender);

    // What watchers and the tests read.
    int32_t SCORE_THRESHOLD = 0;
    // Null until the content is assigned, so code that shows the screen has to wait for it before
    // reading labels or buttons, as BoardTest::Open does for the boards.
    const std::shared_ptr<ViewSlotMachineContent>& Content() const { return m_Content; }
    const std::vector<std::shared_ptr<SlotMachineReel>>& Reels() const { return m_Reels; }
    // The map iterates in ascending key order and its keys need not be contiguous, so look a line
    // up by key and not by position as with Reels().
    const std::map<int32_t, std::shared_ptr<SlotMachinePayLine>>& PayLines() const { return m_PayLines; }
    const std::shared_ptr<SlotMachineVO>& Machine() const { return SlotMachine; }
    int32_t Lines() const { return m_Lines; }
    int32_t LineBet() const { return m_LineBet; }
    int32_t TotalBet() const { return m_TotalBet; }
    int32_t CoinBalance() const { return m_CoinBalance; }
    int32_t SpinsLeft() const { return m_SpinsLeft; }
    int32_t ScoreTotal() const { return m_ScoreTotal; }
    int32_t CurrentGameScore() const { return m_CurrentGameScore; }
    bool IsSpinning() const { return m_IsSpinning; }
    bool HasResults() const { return m_HasResults; }
    // Covers the main group of listeners only. The submit listeners have their own flag,
    // m_SubmitListenersAdded, and can be in the other state.
    bool ListensToControls() const { return m_ListenersAdded; }
    const std::vector<std::shared_ptr<Data::SlotPaytableDataVO>>& PaytableData() const {
        return m_PaytableData;
    }
    const std::vector<std::shared_ptr<Data::CachedImageVO>>& PaytableImages() const {
        return m_PaytableImages;
    }
    const std::shared_ptr<CashValueVO>& PaytableCashValue() const { return m_PaytableCashValueVO; }
    const std::shared_ptr<SlotPayoutModalController>& PaytableController() const {
        return m_PaytableController;
    }
    const std::shared_ptr<UI::HowToPlayModalController>& HowToModal() const { return m_HowToModal; }
    const std::shared_ptr<UI::GenericErrorController>& PreLiveNotification() const {
        return m_PreLiveNotificaiton;
    }
    bool IsRegisteredWithHud() const { return m_IsRegistered; }

protected:
    void DisposeSelf() override;
    void InitAfterPrefabLoadComplete() override;
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void PlayIn() override;
    void PlayInComplete() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;

private:
    using Button = std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>;

    void BuildReels(const std::shared_ptr<Data::CachedSpriteSheetVO>& sheet);
    void BuildPayLines();
    // The value comes in by reference, so the method can write straight into the caller's member
    // and one helper can serve several counters. The increment is signed, which lets the same call
    // step down as well as up.
    void UpdateValue(int32_t& value, const std::shared_ptr<Engine::UI::Label>& label, int32_t increment,
                     int32_t minValue, int32_t maxValue);
    void SetGameMode();
    void ShowMoreCoinsButton();

    void AddListeners();
    void AddSubmitListeners();
    void RemoveListeners();
    void RemoveSubmitListeners();
    // The handler takes no arguments, so one that needs the pressed button, as SpinOrSlam and
    // AnimatePress do, must have it captured when the handler is made.
    void Listen(const Button& button, std::function<void()> handler, bool submit = false);

    // The spin.
    void SpinOrSlam(const Button& sender);
    void AnimatePress(const Button& sender);
    void HandleSpinSuccess();
    void HandleSpinFailure();
    void BuildResultStrips(const std::shared_ptr<Engine::Texture2D>& texture,
                           const std::shared_ptr<Game::SlotReelSpriteSheetVO>& frames);
    void HandleSpinFrame();
    // The index is a size_t here but an int32_t in OnReelStopped, so it is narrowed on the way
    // out; with a handful of reels nothing is lost.
    void HandleReelComplete(size_t index);
    void Slam();
    void WinSequence(bool isSlammed);
    // Both score helpers receive the caller's sequence and return nothing, so the caller keeps
    // control of the whole timeline and uses the float to say where in it the part belongs.
    void DOTournamentScoreRoll(const std::shared_ptr<Engine::Tweening::Sequence>& sequence, float at,
                               int32_t from, int32_t to);
    void DOTournamentScorePlus(const std::shared_ptr<Engine::Tweening::Sequence>& sequence, float at,
                               const std::string& amount);
    void HandleWinSequenceOnComplete();
    void ContinueTournament();
    void BlinkComplete();

    // The keno notices.
    void ShowPreLiveDrawNotification();
    void HandleOnDrawNotificationButton(bool toLobby);

    // More coins, submissions and the modals.
    void HandleMoreCoinsOnClick();
    void WatchVideo();
    void HandleAdLoaded();
    void HandleAdShown();
    void ShowSyncError();
    void DropAdHandle();
    void HandleMoreCoinsSuccess();
    void HandleSubmitScoreOnClick();
    void SubmitCasual();
    void HandleSubmitCasualSuccess();
    void HandleSubmitCasualFailure();
    void HandleCasualRewardButton();
    void HandleCompleteSuccess();
    void HandleSlotMachineRewardComplete();
    void HandleViewPayTableOnClick();
    void HandleHowToPlayOnClick();
    void CloseModals();

    // Sets the record's three verdicts from an answer; true when any is set.
    bool ApplyKenoFlags(bool maintenance, bool liveDraw, bool cheating);
    static std::string Copy(const std::string& key);
    void TrackEvent(const std::string& event);

    std::shared_ptr<ViewSlotMachineContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<Data::CachedSpriteSheetVO> m_ResultsReel;
    std::shared_ptr<SlotPlayResultVO> m_SlotResultDataVO;
    std::vector<std::shared_ptr<SlotMachineReel>> m_Reels;
    std::map<int32_t, std::shared_ptr<SlotMachinePayLine>> m_PayLines;
    Engine::Vector2 m_WinAmountStartPos, m_WinAmountEndPos;
    // Held as members so that a method other than the one that started an animation can still
    // reach it. Each pointer is null until an animation is stored, so check it before use.
    std::shared_ptr<Engine::Tweening::Sequence> m_WinSequence;
    std::shared_ptr<Engine::Tweening::Tween> m_LineBetWinTween, m_BalanceTween;
    std::shared_ptr<Engine::Tweening::Sequence> m_TransitionSequence, m_BlinkSequence;
    // Separate flags, so the type does not rule out contradictory combinations: a handler that
    // ends a phase has to reset each flag belonging to it, or the next spin starts from stale
    // state.
    bool m_HasResults = false, m_IsSpinning = false, m_IsSpinComplete = false, m_CanSlam = false,
         m_HasSlammed = false;
    // TotalBet() returns the stored m_TotalBet and computes nothing, so it must be rewritten
    // whenever lines or bet change: 5 lines at 20 make 100, and going to 6 lines leaves 100 until
    // 120 is stored. Decisions about coins belong on m_CoinBalance, since m_BalanceCount holds
    // only what a count-up has reached.
    int32_t m_Lines = 0, m_LineBet = 0, m_CoinBalance = 0, m_TotalBet = 0, m_CurrestSpinScoreCredited = 0,
            m_SpinsLeft = 0;
    float m_Timer = 0;
    // The shorter ViewSlotMachineInitData constructor leaves KenoPathNodeData null, and either
    // constructor accepts a null machine, so neither pointer can be taken for granted.
    std::shared_ptr<ViewSlotMachineInitData> m_initData;
    // A pointer of the controller's own beside m_initData->SlotMachine: assigning one does not
    // change the other.
    std::shared_ptr<Game::SlotMachineVO> SlotMachine;
    // ViewSlotMachineInitData::NumberOfSpins can be -1, so a negative number has to be expected
    // wherever that count is taken over.
    int32_t SlotMachineNumberOfSpins = 0;
    int32_t m_MoreCoinsBonus = 0;
    bool m_IsSubmissionPending = false;
    // An empty std::function throws std::bad_function_call when called, so test it first; it is
    // empty until something is assigned.
    std::function<void()> m_PostSubmitHook;
    std::shared_ptr<UI::GenericErrorController> m_PreLiveNotificaiton;
    std::shared_ptr<UI::HowToPlayModalController> m_HowToModal;
    std::vector<std::shared_ptr<Data::SlotPaytableDataVO>> m_PaytableData;
    std::shared_ptr<CashValueVO> m_PaytableCashValueVO;
    std::shared_ptr<SlotPayoutModalController> m_PaytableController;
    std::vector<std::shared_ptr<Data::CachedImageVO>> m_PaytableImages;
    int32_t m_ScoreTotal = 0;
    bool m_IsWinSequence = false;
    bool m_DidSubmit = false;
    int32_t m_CurrentGameScore = 0;
    bool m_IsCloseReady = false;

    // SubmitSlots asked during a spin, to run once it has ended.
    bool m_SubmitSlotsAfterSpin = false;
    bool m_FinishedAtPlayIn = false;
    bool m_IsRegistered = false;
    bool m_ListenersAdded = false;
    bool m_SubmitListenersAdded = false;
    // Each entry keeps the button beside the token of its subscription, so a listener can be taken
    // off the very button it was added to. The shared_ptr also keeps that button alive while the
    // entry exists.
    std::vector<std::pair<Button, Engine::ListenerToken>> m_Listeners, m_SubmitListeners;
    Engine::ListenerToken m_FrameToken = 0;
    std::vector<Engine::ListenerToken> m_ReelTokens;
    // The count-ups' current values.
    int32_t m_WinCount = 0, m_BalanceCount = 0;
    std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> m_AdHandle;
    // Owning the services here keeps them alive between the call that starts a request and the
    // handler that receives its answer; a local pointer would let go at the end of the starting
    // method.
    std::shared_ptr<Net::SpinSlotMachineService> m_SpinService;
    std::shared_ptr<Net::SlotMachineMoreCoinsService> m_MoreCoinsService;
    std::shared_ptr<Net::SubmitCasualSlotsScoreService> m_SubmitService;
    std::shared_ptr<Net::CompleteSlotMachineService> m_CompleteService;
    std::shared_ptr<Tarsil::Command::ICommand> m_ResultSheetCommand;
};

}  // namespace Vexlo::Lotto::Game::SlotMachine
