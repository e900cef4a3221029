/*
 * Runs one game of a path, from its loading to the pieces of its exit flows. InternalLoad fetches
 * the logo and contest banner; InternalStart sends the start events, prepares the ads and runs a
 * sequence of pre-roll ads, an optional gift modal and the game screen. PreGameSubmit settles the
 * password question before SubmitGame, and its answer in m_HasPasswordSet later decides whether
 * GetPrizeAmounts reports tokens. The exit flows end in ExitThisNode, which hands control back to
 * the controller. Running commands are held in members so that DisposeSelf can stop them.
 */
#include "path/engine/PathNodeAbstractGame.h"

#include <stdexcept>
#include <typeinfo>

#include "ads/app/LoadAdHandleCommand.h"
#include "ads/app/ShowAdHandleCommand.h"
#include "ads/app/ShowRewardedAdHandleCommand.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/IAdHandle.h"
#include "ads/framework/WaterfallHandle.h"
#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "assets/services/CallComplete.h"
#include "assets/services/ShowViewCommand.h"
#include "engine/core/EngineReset.h"
#include "framework/command/AbstractCommand.h"
#include "framework/command/CallbackCommand.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/locale/LocaleManager.h"
#include "lobby/records/PlayTileServiceResponseVO.h"
#include "path/data/CachedImageVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/LoaderConfigVO.h"
#include "path/data/UserUpgradeDataVO.h"
#include "path/engine/CloseGameViewCommand.h"
#include "path/engine/IPathController.h"
#include "path/engine/PathGameScreens.h"
#include "path/engine/PathLog.h"
#include "path/engine/ShowCreatePasswordCommand.h"
#include "path/engine/ShowPathProgressCommand.h"
#include "path/load/PrizeDataVO.h"
#include "path/load/RewardedAdVO.h"
#include "path/load/ViewPathGameController.h"
#include "path/load/ViewPathGameInitData.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/HideLoaderCommand.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/LoaderInitDataVO.h"

namespace Vexlo::Lotto::Path {

using Tarsil::Command::CallbackCommand;
using Tarsil::Command::ICommand;
using Tarsil::Command::SequentialCommand;

namespace {

// Loads the contest banner into the init data; a failed download leaves no banner. Done either way.
class LoadContestBannerCommand : public Tarsil::Command::AbstractCommand {
public:
    LoadContestBannerCommand(std::shared_ptr<ViewPathGameInitData> initData, std::string cacheGroup)
        : m_InitData(std::move(initData)), m_CacheGroup(std::move(cacheGroup)) {}

protected:
    // The path is dereferenced unchecked; InternalLoad appends this command only when the path is
    // not empty.
    void ExecuteActual() override {
        m_Record = Make<Data::CachedImageVO>(*m_InitData->ContestBannerImagePath, m_CacheGroup);
        m_Fetch = Make<Command::GetCachedImageCommand>(m_Record);
        m_Fetch->OnComplete().Add(this, [this] {
            // The default image stands for a failed download, so it is turned into no banner
            // instead of being shown.
            m_InitData->ContestBannerImage = m_Record->IsDefaultImage() ? nullptr : m_Record->Image();
            // Let go before completing, since completion can move the sequence on and lead to this
            // command being disposed.
            m_Fetch.reset();
            CompleteCommand();
        });
        // Held here because a fetch that completes inside Execute resets the member while it is
        // still running.
        auto fetch = m_Fetch;
        fetch->Execute();
    }
    void DisposeSelf() override {
        if (m_Fetch) m_Fetch->Dispose();
        m_Fetch.reset();
        AbstractCommand::DisposeSelf();
    }

private:
    std::shared_ptr<ViewPathGameInitData> m_InitData;
    std::string m_CacheGroup;
    std::shared_ptr<Data::CachedImageVO> m_Record;
    std::shared_ptr<Command::GetCachedImageCommand> m_Fetch;
};

// The developer menu's "Fake Cash Win" toggle.
bool IsCashWinSimulated() {
    // Without an app context, or without the toggle, the real prize amounts stand.
    if (!AppContent::InstanceExists()) return false;
    const auto& toggle = AppContent::Instance()->CheatFakeCashWin();
    return toggle && toggle->IsSelected();
}

bool IsEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

}  // namespace

// The init data may be none for the constructor, Log and Orientation, but loading and starting
// dereference it and so need it.
PathNodeAbstractGame::PathNodeAbstractGame(const std::shared_ptr<IPathController>& pathController,
                                           std::shared_ptr<ViewPathGameInitData> initData,
                                           Data::PathNodeCacheVO cacheVO,
                                           std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodeAbstract(pathController),
      m_PathGameInitData(std::move(initData)),
      m_PathNodeCacheVO(std::move(cacheVO)),
      m_PathGameTrackingEventVO(std::move(trackingVO)) {
    // An empty record stands in for a missing one, so the tracking methods can read the names
    // without a check.
    if (!m_PathGameTrackingEventVO) m_PathGameTrackingEventVO = Make<Data::PathGameTrackingEventVO>();
    // Without a name in the init data the base's UNSET_TRACKING_NAME stays and shows up in the
    // replaced event names.
    if (m_PathGameInitData && m_PathGameInitData->LeanplumTrackingName)
        SetLeanplumTrackingName(*m_PathGameInitData->LeanplumTrackingName);
}

// Adds the game id to the base's line, so that several nodes of the same class can be told apart;
// 0 means there is no init data.
void PathNodeAbstractGame::Log(const std::string& message) const {
    PathLog::Write(
        PathLog::NODE_COLOR, PathLog::ClassName(typeid(*this)),
        message + " : gameId='" + std::to_string(m_PathGameInitData ? m_PathGameInitData->GameID : 0) + "'");
}

// A gift pack game's path record is made without defaults, so the orientation can be none; that
// gives the empty text here.
std::string PathNodeAbstractGame::Orientation() const {
    const auto& path = m_PathGameInitData ? m_PathGameInitData->PathData : nullptr;
    return path && path->Orientation ? *path->Orientation : std::string();
}

// An empty orientation compares unequal, so a path without one is treated as landscape.
bool PathNodeAbstractGame::IsPortrait() const {
    return Orientation() == PORTRAIT;
}

// --- Loading ------------------------------------------------------------------------------------

void PathNodeAbstractGame::InternalLoad(const std::shared_ptr<SequentialCommand>& loadingSequence) {
    LoadTexture(loadingSequence, m_PathGameInitData->LogoImagePath, m_PathNodeCacheVO.Group);
    // The note about the missing contest is a step of its own, so it is logged in its turn after
    // the logo and not while the sequence is being built.
    if (IsEmpty(m_PathGameInitData->ContestBannerImagePath)) {
        loadingSequence->AppendCommand(
            Make<Tarsil::Command::ExecuteActionCommand>(Engine::Bound(this, [this] { Log("No Contest"); })));
    } else {
        loadingSequence->AppendCommand(
            Make<LoadContestBannerCommand>(m_PathGameInitData, m_PathNodeCacheVO.Group));
    }
}

// Called when Start comes before the loading is done. The loader stays up after the loading too;
// the start sequence or the loaded game screen takes it down.
void PathNodeAbstractGame::InternalStartBeforeLoadComplete() {
    auto command = GetShowLoaderCommand();
    command->Execute();
}

// The logo is whatever the texture manager has at this moment. When the loader is shown during
// loading that may still be nothing, and the command then gets a fresh image record.
std::shared_ptr<ICommand> PathNodeAbstractGame::GetShowLoaderCommand() {
    std::shared_ptr<Data::CachedImageVO> logo;
    if (const auto& textures = TextureManager(); textures && !IsEmpty(m_PathGameInitData->LogoImagePath))
        logo = textures->GetTexture(*m_PathGameInitData->LogoImagePath);
    if (!logo) logo = Make<Data::CachedImageVO>();
    const auto& config = m_PathGameInitData->LoaderConfig;
    // A game without a loader configuration gets the colours of a default one.
    auto colours = config ? config : Make<Data::LoaderConfigVO>();
    return Make<Command::ShowLoaderCommand>(
        AppContent::LOADER_MESSAGE,
        std::make_shared<UI::LoaderInitDataVO>(logo, colours->BackgroundColor(), colours->VignetteColor(),
                                               colours->LoadingTextColor()));
}

std::shared_ptr<ICommand> PathNodeAbstractGame::GetHideLoaderCommand() {
    return Make<Command::HideLoaderCommand>();
}

// Hides the loader at once; GetHideLoaderCommand gives the same as a step for a sequence.
void PathNodeAbstractGame::HideLoader() {
    AppContent::Instance()->HideViewLottoLoader();
}

// --- Starting -----------------------------------------------------------------------------------

void PathNodeAbstractGame::InternalStart() {
    const auto& upgrade = m_PathGameInitData->UserUpgradeData;
    // Missing upgrade data counts as having a password; just the NO_PASSWORD_ID type clears the
    // flag. PreGameSubmit makes the same test and may set the flag afterwards.
    m_HasPasswordSet = !(upgrade && upgrade->UpgradeType && *upgrade->UpgradeType == NO_PASSWORD_ID);
    TrackGameStartCatchAll();
    TrackGameStart();

    // A list that is absent from the init data is read as empty, so a game without ads gets empty
    // handle lists.
    m_PreRollAdHandles = GetAdHandles(m_PathGameInitData->PreRollAds.value_or(std::vector<std::string>{}));
    m_PreRollRewardedAdHandles = GetRewardedAdHandles(
        m_PathGameInitData->PreRollAdsRewarded.value_or(std::vector<std::shared_ptr<Data::RewardedAdVO>>{}));
    m_PostRollAdHandles = GetAdHandles(m_PathGameInitData->PostRollAds.value_or(std::vector<std::string>{}));
    m_PostRollRewardedAdHandles = GetRewardedAdHandles(
        m_PathGameInitData->PostRollAdsRewarded.value_or(std::vector<std::shared_ptr<Data::RewardedAdVO>>{}));
    // Needs the post-roll lists filled just above. Their ads begin loading now, so they have the
    // length of the game to get ready.
    LoadAllAdHandles();

    // A node that is started again drops the sequence of its earlier start.
    if (m_StartSequence) m_StartSequence->Dispose();
    // Empty when there are no pre-roll ads, and then the game screen or the gift modal is the
    // first step.
    m_StartSequence = Make<SequentialCommand>(GetShowPreRollAdsCommands(Orientation()));
    const auto& path = m_PathGameInitData->PathData;
    // The modal sits between the ads and the game, and is for gift packs opened from a launch
    // link. A factory that gives none adds no step.
    if (path && path->IsDeepLink && path->IsGiftPack && PathGameScreens::GiftPackReceivedCommand) {
        if (auto modal =
                PathGameScreens::GiftPackReceivedCommand(m_PathGameInitData->GiftSenderName.value_or("")))
            m_StartSequence->AppendCommand(modal);
    }
    // The view controller is created here, while the sequence is being built, and not when the
    // step is reached; m_GameViewController is therefore set before the pre-roll ads run.
    m_StartSequence->AppendCommand(GetShowGameViewCommand());
    // Held here as well, so the sequence outlives Execute even if a step makes the node let go of
    // the member.
    auto sequence = m_StartSequence;
    sequence->Execute();
}

// Gives one handle for each name, in the same order, even when the placement or the ads controller
// is missing. GetRewardedAdHandles relies on that when it takes the front of a one-name result.
std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>> PathNodeAbstractGame::GetAdHandles(
    const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>> handles;
    auto app = AppContent::Instance();
    for (const auto& name : names) {
        // Without app data the handle is made from no placement instead of being left out.
        auto waterfall = app->AppData ? app->AppData->GetPlacement(name) : nullptr;
        const auto& controller = app->AdsController();
        handles.push_back(controller ? std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>(
                                           controller->GetWaterfallHandle(waterfall))
                                     : Make<Tarsil::Ads::Handle::WaterfallHandle>(waterfall));
        Log("Get Ad Handle: " + name);
    }
    return handles;
}

std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>> PathNodeAbstractGame::GetRewardedAdHandles(
    const std::vector<std::shared_ptr<Data::RewardedAdVO>>& rewardedAds) {
    std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>> handles;
    for (const auto& ad : rewardedAds) {
        // Empty entries are skipped, so the result can be shorter than the list that came in.
        if (!ad) continue;
        auto one = GetAdHandles({ad->Name().value_or(std::string())});
        // Keyed by the handle's address, so GetShowAdsCommands can find the reward data again from
        // the handle alone. If two ads got the same handle, the later ad's data would replace the
        // earlier.
        m_AdHandleDataLookup[one.front().get()] = ad;
        handles.push_back(one.front());
    }
    return handles;
}

// Loads just the first ad of each post-roll list, so at most two. With three interstitials and no
// rewarded ads, one load is run; with both lists empty the sequence has no steps.
void PathNodeAbstractGame::LoadAllAdHandles() {
    if (m_LoadHandlesSequence) m_LoadHandlesSequence->Dispose();
    std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>> firsts;
    for (const auto* list : {&m_PostRollAdHandles, &m_PostRollRewardedAdHandles})
        if (!list->empty()) firsts.push_back(list->front());
    m_LoadHandlesSequence = Make<SequentialCommand>(LoadAdHandles(firsts));
    // The sequence runs beside the start sequence; nothing in the start waits for it.
    auto sequence = m_LoadHandlesSequence;
    sequence->Execute();
}

std::vector<std::shared_ptr<ICommand>> PathNodeAbstractGame::LoadAdHandles(
    const std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>>& handles) {
    std::vector<std::shared_ptr<ICommand>> commands;
    for (const auto& handle : handles)
        commands.push_back(Make<Vexlo::Lotto::LoadAdHandleCommand>(handle, 0.0f));
    return commands;
}

// Builds loader, interstitials, rewarded ads and loader removal, in that order, for both the
// pre-roll and the post-roll ads.
std::vector<std::shared_ptr<ICommand>> PathNodeAbstractGame::GetShowAdsCommands(
    const std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>>& interstitials,
    const std::vector<std::shared_ptr<Tarsil::Ads::Handle::IAdHandle>>& rewarded,
    const std::string& orientation) {
    auto app = AppContent::Instance();
    // Stays false when the app data or its configuration is missing.
    const bool skip = app->AppData && app->AppData->Config && app->AppData->Config->SkipAdIfNotReady();
    std::vector<std::shared_ptr<ICommand>> commands{GetShowLoaderCommand()};
    for (const auto& handle : interstitials)
        commands.push_back(Make<Vexlo::Lotto::ShowAdHandleCommand>(handle, skip));
    for (const auto& handle : rewarded) {
        const auto data = m_AdHandleDataLookup.find(handle.get());
        // A handle without an entry in the lookup is still shown, with no reward data.
        commands.push_back(Make<Vexlo::Lotto::ShowRewardedAdHandleCommand>(
            handle, data == m_AdHandleDataLookup.end() ? nullptr : data->second, skip, orientation));
    }
    commands.push_back(GetHideLoaderCommand());
    // Two commands are just the loader's show and hide, so nothing is returned and the loader does
    // not flash up. A single ad makes three, and the whole list is kept.
    if (commands.size() <= 2) return {};
    return commands;
}

std::vector<std::shared_ptr<ICommand>> PathNodeAbstractGame::GetShowPreRollAdsCommands(
    const std::string& orientation) {
    return GetShowAdsCommands(m_PreRollAdHandles, m_PreRollRewardedAdHandles, orientation);
}

// The lists are filled by InternalStart, so before the start this gives no commands.
std::vector<std::shared_ptr<ICommand>> PathNodeAbstractGame::GetShowPostRollAdsCommands(
    const std::string& orientation) {
    return GetShowAdsCommands(m_PostRollAdHandles, m_PostRollRewardedAdHandles, orientation);
}

// --- Game screen --------------------------------------------------------------------------------

std::shared_ptr<ICommand> PathNodeAbstractGame::GetShowGameViewCommand() {
    m_GameViewController = CreateGameViewController();
    // A node without a game screen gets a step that does nothing, so the start sequence can still
    // finish.
    if (!m_GameViewController) return Make<Tarsil::Command::ExecuteActionCommand>([] {});
    // Added before the show command exists, so the load cannot finish unnoticed.
    m_GameViewController->OnLoadContentSuccess.Add(this, &PathNodeAbstractGame::HandleGameViewContentLoaded);
    return Make<ShowViewCommand>(m_GameViewController, CallComplete::OnLoad, true);
}

void PathNodeAbstractGame::HandleGameViewContentLoaded() {
    // The handler removes itself, so the loader is taken down for the first load of this view and
    // not again.
    if (m_GameViewController)
        m_GameViewController->OnLoadContentSuccess.Remove(this,
                                                          &PathNodeAbstractGame::HandleGameViewContentLoaded);
    // The loader covers the gap until the game's content is there; hiding it earlier would show an
    // empty screen.
    AppContent::Instance()->HideViewLottoLoader();
}

void PathNodeAbstractGame::DisposeGameView() {
    if (!m_GameViewController) return;
    // Moved out of the member first, so a second call, or one made while the view is closing,
    // finds nothing and returns.
    auto view = std::move(m_GameViewController);
    // A load that finishes during closing must not hide a loader that someone else has put up by
    // then.
    view->OnLoadContentSuccess.Remove(this, &PathNodeAbstractGame::HandleGameViewContentLoaded);
    // An exit flow may have closed it already.
    if (!view->IsControllerDisposed() && !view->IsClearRequested()) view->CloseGame();
}

void PathNodeAbstractGame::InternalClose() {
    DisposeGameView();
}

// Needs the controller that GetShowGameViewCommand made, so it belongs in flows that are built
// after the start.
std::shared_ptr<ICommand> PathNodeAbstractGame::GetDisposeGameViewCommand() {
    return Make<CloseGameViewCommand>(m_GameViewController);
}

// --- Submitting ---------------------------------------------------------------------------------

void PathNodeAbstractGame::PreGameSubmit(CreatePasswordMode mode) {
    // Asks a player without a password to create one and then submits. Other players go straight
    // to SubmitGame.
    const auto& upgrade = m_PathGameInitData->UserUpgradeData;
    if (!(upgrade && upgrade->UpgradeType && *upgrade->UpgradeType == NO_PASSWORD_ID)) {
        SubmitGame();
        return;
    }
    const auto& path = m_PathGameInitData->PathData;
    // The test above has returned for missing upgrade data, so it can be dereferenced here.
    auto command = Make<ShowCreatePasswordCommand>(mode, upgrade->Tokens, path && path->IsGiftPack);
    m_PasswordCommand = command;
    // Weak, because the handler is stored inside the command; a shared pointer would make the
    // command hold itself.
    std::weak_ptr<ShowCreatePasswordCommand> weak = command;
    command->OnComplete().Add(this, [this, weak] {
        // Read before the command is let go. The game is submitted whatever the answer was, but a
        // player who declined sees no tokens in GetPrizeAmounts.
        if (auto c = weak.lock()) m_HasPasswordSet = c->DidSetPassword();
        m_PasswordCommand.reset();
        SubmitGame();
    });
    // The local pointer keeps the command alive if it completes inside Execute, where the handler
    // resets the member.
    command->Execute();
}

// --- Tracking -----------------------------------------------------------------------------------

void PathNodeAbstractGame::TrackSequence(const std::string& eventName, int32_t sequence) {
    // Without a tracking manager the event is dropped and the game goes on.
    const auto& tracking = TrackingManager();
    if (!tracking) return;
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)["Sequence"] = sequence;
    tracking->TrackEvent(eventName, parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

// Sends its name as it stands, without replacing the token, and counts plays with the total
// instead of this game's own count.
void PathNodeAbstractGame::TrackGameStartCatchAll() {
    TrackSequence(m_PathGameTrackingEventVO->GameStartCatchAllEventName,
                  m_PathGameInitData->TotalGameplayCount);
}
// The sequence number is this game's own play count, so it can be lower than the one sent with the
// catch-all event.
void PathNodeAbstractGame::TrackGameStart() {
    TrackSequence(ReplaceTrackingNameToken(m_PathGameTrackingEventVO->GameStartEventName),
                  m_PathGameInitData->GameplayCount);
}
void PathNodeAbstractGame::TrackGameSubmitSuccess() {
    TrackSequence(ReplaceTrackingNameToken(m_PathGameTrackingEventVO->GameSubmitSuccessEventName),
                  m_PathGameInitData->GameplayCount);
}
void PathNodeAbstractGame::TrackGameSubmitFailure() {
    TrackSequence(ReplaceTrackingNameToken(m_PathGameTrackingEventVO->GameSubmitFailureEventName),
                  m_PathGameInitData->GameplayCount);
}
void PathNodeAbstractGame::TrackContestEntered() {
    TrackSequence(ReplaceTrackingNameToken(m_PathGameTrackingEventVO->ContestEnteredEventName),
                  m_PathGameInitData->GameplayCount);
}
// Has a fixed name and carries no sequence number, unlike the other game events.
void PathNodeAbstractGame::TrackTimedScratchCardSubmitSuccess() {
    if (const auto& tracking = TrackingManager()) tracking->TrackEvent("TIMED_SCRATCH_CARD_COMPLETE");
}

void PathNodeAbstractGame::ShowSubmissionNotification() {
    const auto& locale = LocaleManager();
    // The English text is used when there is no locale manager to give the copy.
    const std::string message =
        locale ? locale->GetCopy(Data::CopyConstants::CP_KP_SUBMISSION) : std::string("Submitting...");
    // Asks for a notice that hides itself after one second. The screen that was shown, or none,
    // replaces the one kept from an earlier submission.
    if (PathGameScreens::SubmissionNotification)
        m_SubmissionNotification = PathGameScreens::SubmissionNotification(message, 1.0f);
}

// --- Exit-flow pieces ---------------------------------------------------------------------------

std::shared_ptr<ICommand> PathNodeAbstractGame::GetShowPathProgressCommand() {
    return Make<ShowPathProgressCommand>();
}

// The contest modal comes before the token bonus. An unset factory, or one that gives none, is
// passed over, so the list holds zero, one or two steps.
std::vector<std::shared_ptr<ICommand>> PathNodeAbstractGame::GetShowTokenBonusCommands(
    const Data::PlayTileServiceResponseVO& response, const std::string& orientation) {
    std::vector<std::shared_ptr<ICommand>> commands;
    if (PathGameScreens::ContestBonusCommand)
        if (auto c = PathGameScreens::ContestBonusCommand(response.Contest, orientation))
            commands.push_back(c);
    if (PathGameScreens::TokenBonusCommand)
        if (auto c = PathGameScreens::TokenBonusCommand(response.TokenBonus, orientation))
            commands.push_back(c);
    return commands;
}

// Hands the bonus to the controller, which reports it in the path's end event. Once the controller
// is gone the bonus is dropped.
void PathNodeAbstractGame::StorePathCompletionBonus(const Data::PlayTileServiceResponseVO& response) {
    if (auto controller = PathController())
        controller->AddCompletionBonus(Make<Data::PrizeDataVO>(
            response.CompletionTokens, Data::PrizeType::Tokens, response.DoubleTokens));
}

void PathNodeAbstractGame::ExitThisNode() {
    // Let go before the controller is called, so the node no longer holds the finished command
    // while it is being exited.
    m_ExitCommand.reset();
    if (auto controller = PathController()) controller->ExitNode(this);
}

void PathNodeAbstractGame::ExecuteStaleGameExitFlow() {
    Log("ExecuteStaleGameExitFlow();");
    using Ext = Data::GenericErrorDataVOExtensions;
    auto dialog = Data::GenericErrorDataVO::Create();
    Ext::AddHeader(dialog, Data::CopyConstants::CP_LOTTO_PATH_STALE_GAME_ERROR_HEADER, true);
    Ext::AddMessage(dialog, Data::CopyConstants::CP_LOTTO_PATH_STALE_GAME_ERROR_MESSAGE, true);
    // Read now and captured by value, so the callback works without touching the node.
    const bool portrait = IsPortrait();
    auto command = Make<CallbackCommand>([dialog, portrait](std::function<void()> done) {
        // The button is added when the step runs, just before the dialog is shown.
        Ext::AddButton(dialog, Data::CopyConstants::CP_LOTTO_PATH_STALE_GAME_ERROR_BTN_OKAY, nullptr, true,
                       true);
        auto app = AppContent::Instance();
        auto shown = portrait ? app->ShowGenericErrorPortrait(dialog, std::nullopt)
                              : app->ShowGenericError(dialog, std::nullopt);
        // A dialog that could not be shown counts as finished; otherwise done would not be called
        // and the path would hang on this node.
        if (!shown) {
            done();
            return;
        }
        // Waits until the dialog has played out and not just until the button is pressed, so the
        // path ends behind a cleared screen.
        shown->OnPlayOutComplete.Add(shown.get(), [done] { done(); });
    });
    m_ExitCommand = command;
    command->OnComplete().Add(this, &PathNodeAbstractGame::ExitThisNode);
    command->Execute();
}

void PathNodeAbstractGame::ExitTileInvalidTimeFlow(const Data::PlayTileServiceResponseVO&) {
    Log("ExitTileInvalidTimeFlow();");
    std::shared_ptr<ICommand> command;
    if (PathGameScreens::InterrupterMessageCommand) command = PathGameScreens::InterrupterMessageCommand();
    // Stands in when the factory is unset or gives none, so ExitThisNode runs in that case too.
    if (!command) command = Make<Tarsil::Command::ExecuteActionCommand>([] {});
    m_ExitCommand = command;
    command->OnComplete().Add(this, &PathNodeAbstractGame::ExitThisNode);
    // The local pointer keeps the command alive when it completes at once, since ExitThisNode
    // resets the member from inside Execute.
    command->Execute();
}

// Sums the prizes by kind and gathers the cash claim codes, a line break after each. Tokens 500,
// cash 20 with code "A1" and cash 5 with code "B2" give 500 tokens, 25 cash and the codes on two
// lines.
void PathNodeAbstractGame::GetPrizeAmounts(
    const std::vector<std::shared_ptr<AppLobby::InstantWinGamePrizeVO>>& prizes, uint64_t& tokensWon,
    uint64_t& cashWon, std::string& claimCode) const {
    tokensWon = 0;
    cashWon = 0;
    std::string text;
    for (const auto& prize : prizes) {
        // Empty entries add nothing.
        if (!prize) continue;
        switch (prize->PrizeType) {
            case Data::PrizeType::None:
                break;
            case Data::PrizeType::Tokens:
                tokensWon += prize->PrizeValue;
                break;
            case Data::PrizeType::Cash:
                cashWon += prize->PrizeValue;
                text += prize->ClaimCode + "\n";
                break;
            default:
                // A kind not handled above stops the count with an exception; the two sums may
                // then be partly filled, while the claim code is still as the caller passed it.
                throw std::out_of_range("Unsupported prize type");
        }
    }
    // Tokens are reported as 0 for a player without a password; the 500 of the example becomes 0
    // and the cash stays 25.
    if (!m_HasPasswordSet) tokensWon = 0;
    claimCode = text;
    // Comes last, so the simulated win replaces the real cash and codes. The tokens are left as
    // counted.
    if (IsCashWinSimulated()) {
        cashWon = 12345;
        claimCode = "[cash win has been simulated]";
    }
}

// Runs the steps in order and then onDone. The base keeps its own private flow of the same name
// for the error dialog, and the two do not replace each other.
void PathNodeAbstractGame::RunExitFlow(const std::vector<std::shared_ptr<Tarsil::Command::ICommand>>& steps,
                                       std::function<void()> onDone) {
    // The member is emptied before the old flow is disposed, so nothing reached from the disposal
    // finds it again; its onDone is given up with it.
    if (auto old = std::exchange(m_ExitFlow, nullptr)) old->Dispose();
    m_ExitFlow = Make<Tarsil::Command::SequentialCommand>(steps);
    m_ExitFlow->OnComplete().Add(this, [this, onDone = std::move(onDone)] {
        // Cleared before onDone, which may start another flow; clearing afterwards would drop that
        // new one.
        m_ExitFlow.reset();
        if (onDone) onDone();
    });
    // Keeps the sequence alive when its steps all finish inside Execute and the handler clears the
    // member.
    auto flow = m_ExitFlow;
    flow->Execute();
}

// Stops what is still running before the base clears its events. The game view is let go and not
// closed here; closing it is the work of Close.
void PathNodeAbstractGame::DisposeSelf() {
    if (auto flow = std::exchange(m_ExitFlow, nullptr)) flow->Dispose();
    for (auto* command : {&m_StartSequence, &m_LoadHandlesSequence})
        if (*command) {
            (*command)->Dispose();
            command->reset();
        }
    // Held as plain commands, which need not be disposable, so the helper decides whether there is
    // anything to dispose.
    if (auto c = std::exchange(m_PasswordCommand, nullptr)) Tarsil::Command::DisposeIfDisposable(c.get());
    if (auto c = std::exchange(m_ExitCommand, nullptr)) Tarsil::Command::DisposeIfDisposable(c.get());
    if (m_GameViewController)
        m_GameViewController->OnLoadContentSuccess.Remove(this,
                                                          &PathNodeAbstractGame::HandleGameViewContentLoaded);
    m_GameViewController.reset();
    // The base goes last, so its managers and events are still there while the game's own commands
    // are being stopped.
    PathNodeAbstract::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
