#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vector2.h"
#include "path/load/ViewPathGameController.h"

namespace Engine {
class Material;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class RawImage;
}
namespace Vexlo::Lotto::Data {
class GenericErrorDataVO;
class ScratchCardConfigVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::Net {
class PlayLottoPathBonusGameService;
}
namespace Vexlo::Lotto::UI {
class GenericErrorController;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::Scratch {

class ScratchAreaControl;
class ScratchCardNumber;
class ScratchCardNumberVO;
class ViewScratchCardContentNew;
class ViewScratchCardInitData;

// Base of the match-number scratch cards: the scratch mask and its drags, the number records and
// the sample pools that dress a card, reveal all, the hand-over to the path (or, for a card not
// from a path, its own submission and reward dialog), the keno draw notices, the first-play help
// and the theme. A card lays out its numbers and decides after every drag which number was
// uncovered and when it is finished.
class ViewScratchCardControllerNew : public Path::ViewPathGameController {
public:
    static constexpr char CONTENT_GROUP[] = "UGUI VIEW";
    static constexpr char DEFAULT_LIBRARY[] = "LibraryViewScratchCardsDefaultAssets";
    static constexpr char KENO_NOTIFICATION_GROUP[] = "UGUI KENO NOTIFICATION";
    static constexpr char DELAYED_MODAL_HANDLE[] = "ScratchCardsDelayedNewModal";
    static constexpr char FAKE_CASH_SETTING[] = "LottoPathScratchCardFakeCashValues";
    static constexpr char FAILURE_ERROR[] = "Fatal Playing the scratch card";
    static constexpr char FAILURE_CONTEXT[] = "HandleScratchCardBonusGameFailure";

    // The card of the configuration's type; none for a type outside the four.
    static std::shared_ptr<ViewScratchCardControllerNew> GetGame(
        const std::shared_ptr<ViewScratchCardInitData>& data);
    // GetGame shown forced through the app's content manager.
    static std::shared_ptr<ViewScratchCardControllerNew> ShowGame(
        const std::shared_ptr<ViewScratchCardInitData>& data);

    // For the keno paths: reveal everything; switch the card's input off and on.
    void Reveal();
    void SetEnabled(bool enabled);

    const std::shared_ptr<ViewScratchCardInitData>& ScratchInitData() const { return m_ScratchInitData; }
    const std::shared_ptr<ViewScratchCardContentNew>& BaseContent() const { return m_BaseContent; }
    const std::shared_ptr<ScratchAreaControl>& ScratchArea() const { return m_ScratchAreaControl; }
    const std::vector<uint64_t>& FakeTokens() const { return m_FakeTokens; }
    const std::vector<uint64_t>& FakeCash() const { return m_FakeCash; }
    const std::vector<int32_t>& FakeNumbers() const { return m_FakeNumbers; }
    bool IsRevealed() const { return m_IsRevealed; }
    // Raised each time a cell is uncovered (the cell), for whoever shows the play.
    Engine::Event<std::shared_ptr<ScratchCardNumber>> OnCellScratched;
    // The laid-out cells with their group ("match", "your"), in the order a drag tests them.
    virtual std::vector<std::pair<std::string, std::shared_ptr<ScratchCardNumber>>> LaidOutCells() const {
        return {};
    }

    // Drags reach the card (from its play-in on, unless switched off).
    bool AcceptsScratches() const { return m_ScratchToken != 0; }
    bool WasSubmitted() const { return m_WasSubmitted; }
    const std::shared_ptr<UI::GenericErrorController>& PreLiveNotification() const {
        return m_PreLiveNotificaiton;
    }

    // Number records.
    std::shared_ptr<ScratchCardNumberVO> GetWinnerVO(int32_t number, uint64_t winningAmount,
                                                     int32_t prizeType);
    std::shared_ptr<ScratchCardNumberVO> CreateScratchCardVO(int32_t number, uint64_t winningAmount,
                                                             int32_t prizeType);
    std::shared_ptr<ScratchCardNumberVO> GetMultiplierVO(const std::optional<std::string>& iconPath);
    // A losing decoy on a number no other decoy of the card has. Its cash or token prize is taken
    // out of its pool when removeRandom is set; with the cash pool empty it takes a token prize.
    std::shared_ptr<ScratchCardNumberVO> GetFillerVO(bool removeRandom);

    void HandlePostRegistrationSuccess() override;
    void HandlePostRegistrationFailure() override;
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;

    // The claim-page timer's pending call, for diagnostics; 0 when none.
    uint32_t DelayedModalCall() const { return m_DelayedModalCall; }

protected:
    ViewScratchCardControllerNew(std::shared_ptr<ViewScratchCardInitData> data, std::string layout,
                                 std::vector<std::string> libraries);

    void InitAfterPrefabLoadComplete() override;
    void PlayInComplete() override;
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

    virtual void HandleOnScratchUpdate();
    virtual void HandleHelpBtnOnClick();
    virtual std::string GetTutorialFlag() const = 0;
    virtual std::shared_ptr<Data::GenericErrorDataVO> GetHelpDataVO() = 0;
    // The start of the reveal; each card appends its animations and the hand-over.
    virtual std::shared_ptr<Engine::Tweening::Sequence> RevealAll();
    virtual void ShowRewardModal();
    virtual void ApplyTheme();

    // The 1 s fade of the whole foreground; stops reveal all from working.
    std::shared_ptr<Engine::Tweening::Sequence> RevealScratchableSurface();
    void HandleRevealAllComplete();
    void ContinueOnPath();
    void InitScratch();
    void ShowHelp();
    // The help shown on a new player's first card of this kind.
    virtual void HandleFirstPlayHelp();
    void RemoveRevealAllListener();
    // Marks the cell's record uncovered and raises OnCellScratched.
    void MarkScratched(const std::shared_ptr<ScratchCardNumber>& cell);
    static void PlaySound(const char* clip);
    void AddListeners();
    void RemoveListeners();
    // The image of the URL as the main texture of the material, showing the parent; a URL without
    // a real image hides the parent.
    static void SwapSprite(const std::optional<std::string>& url,
                           const std::shared_ptr<Engine::Material>& destination,
                           const std::shared_ptr<Engine::UI::RawImage>& destinationParent);
    static void SwapNonUniformSprite(const std::optional<std::string>& url,
                                     const std::shared_ptr<Engine::UI::RawImage>& destination);
    // The pointer in screen pixels, and whether a cell's rectangle holds it.
    static Engine::Vector2 PointerPosition();
    bool CellContainsPointer(ScratchCardNumber& cell) const;
    // Cell size factor of the card's grids: (canvas width / height) / 1.8.
    float CellSizeFactor() const;
    // The copy of a key through the app's locale manager.
    static std::string Copy(const std::string& key);
    // The reward dialog of a self-submitting card, for the cash or token amount given.
    void ShowRewardDialog(bool isWinner, uint64_t cash, uint64_t tokens);
    void HandleScratchCardRewardContinue();
    void HandleScratchCardRewardClaim();
    void HandleScratchCardRewardComplete();

    std::shared_ptr<Data::ScratchCardConfigVO> m_ConfigVO;
    std::vector<uint64_t> m_FakeTokens;
    std::vector<uint64_t> m_FakeCash;
    std::vector<int32_t> m_FakeNumbers;
    std::shared_ptr<ScratchAreaControl> m_ScratchAreaControl;
    Engine::Vector2 m_ScratchPosition;
    std::shared_ptr<ViewScratchCardContentNew> m_BaseContent;
    bool m_IsRevealed = false;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_DelayedNewModal;
    std::function<void()> m_PostSubmitHook;
    std::shared_ptr<UI::GenericErrorController> m_PreLiveNotificaiton;
    bool m_WasSubmitted = false;
    std::shared_ptr<ViewScratchCardInitData> m_ScratchInitData;

private:
    void GenerateFakeCardData();
    void HandleRevealAllOnClick();
    void SubmitScratchCard();
    void CreatePlayBonusGameService();
    void HandleSubmitScratchCardSuccess();
    void TrackSubmitSuccess();
    void HandleSubmitScratchCardFailure();
    void TrackDebugLottoPathGameError();
    void SendHideSubmissionMessage();
    void ShowPreLiveDrawNotification();
    void HandleKenoLiveDrawNotification();
    void HandleOnDrawNotificationButtonLobby();
    void HandleOnDrawNotificationButtonLetsGo();
    // Runs the hook a pre-draw button chose, or finishes the card first.
    void RunPostSubmitHookOrReveal();
    void ClosePreLiveNotification();
    std::string ReplaceTrackingName(const std::string& event) const;

    std::shared_ptr<Net::PlayLottoPathBonusGameService> m_Service;
    std::string m_ServiceURL;
    uint32_t m_DelayedModalCall = 0;
    bool m_IsRegistered = false;
    Engine::ListenerToken m_RevealToken = 0, m_RulesToken = 0, m_FactsToken = 0, m_HelpToken = 0,
                          m_ScratchToken = 0;
};

}  // namespace Vexlo::Lotto::Scratch
