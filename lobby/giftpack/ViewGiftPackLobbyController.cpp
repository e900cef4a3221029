/*
 * Fills the loaded layout with a pack's texts and card tiles, keeps it transparent, and reveals it
 * when IntroReadyForLobby is called. InitAfterPrefabLoadComplete has to come first, because it
 * sets m_Content and fills m_Tiles, which the entrance and the listeners work on. Presses are
 * connected by a callback inside the entrance sequence, so the tiles and buttons get their
 * handlers when the slide is over. A played card comes back through its record's callback and
 * leaves as OnLaunchGame, while the share buttons start a reward claim whose answer is shown in a
 * dialog. DisposeSelf undoes this in order: listeners, running sequence, events, then the content.
 */
#include "lobby/giftpack/ViewGiftPackLobbyController.h"

#include "assets/caching/TextureManager.h"
#include "assets/management/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/net/RESTServiceEventArgs.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/ShowAppLobbyCommand.h"
#include "lobby/giftpack/GiftPackLobbyTile.h"
#include "lobby/giftpack/GiftPackLobbyTileVO.h"
#include "lobby/giftpack/GiftPackSharing.h"
#include "lobby/giftpack/GiftPackText.h"
#include "lobby/giftpack/ShowGiftPackModalCommand.h"
#include "lobby/giftpack/ViewGiftPackLobbyContent.h"
#include "lobby/records/GiftPackLobbyDataVO.h"
#include "path/data/CachedImageVO.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/ClaimDailyShareService.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/HideLoaderCommand.h"

namespace Vexlo::Lotto::GiftPack {

using Data::CopyConstants;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {
// A label the layout lacks is skipped, so one missing label does not stop the others from being
// filled.
void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
// Reads the colour, changes the alpha alone and writes it back, so the red, green and blue set in
// the layout survive.
void SetAlpha(const std::shared_ptr<Engine::UI::Label>& label, float alpha) {
    if (!label) return;
    auto color = label->color();
    color.a = alpha;
    label->SetColor(color);
}
}  // namespace

// The data may be null: the methods that read m_DataVO test it first and then work with an empty
// token, an empty message or no tiles.
ViewGiftPackLobbyController::ViewGiftPackLobbyController(
    std::shared_ptr<AppLobby::GiftPackLobbyDataVO> dataVO)
    : AbstractModalController(GROUP, PREFAB_ID, {LIBRARY, LOBBY_LIBRARY}), m_DataVO(std::move(dataVO)) {}

void ViewGiftPackLobbyController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewGiftPackLobbyContent>();
    // Without content the set-up ends here and m_Content stays null, which IntroReadyForLobby,
    // AddListeners and RemoveListeners take as a reason to do nothing.
    if (!m_Content) return;
    auto& c = *m_Content;
    ContentVisuals = c.Visuals;
    // Transparent until IntroReadyForLobby sets the alpha to 1, so the filling below is not seen.
    if (c.ContentCanvasGroup) c.ContentCanvasGroup->SetAlpha(0);

    SetText(c.MainTxt1, Copy(CopyConstants::CP_GIFT_PACK_LOBBY_MAIN_TEXT_1));
    SetText(c.MainTxt2, Copy(CopyConstants::CP_GIFT_PACK_LOBBY_MAIN_TEXT_2));
    SetText(c.ShareTxt, Copy(CopyConstants::CP_GIFT_PACK_LOBBY_SHARE));
    SetText(c.CopyTxt, Copy(CopyConstants::CP_GIFT_PACK_LOBBY_COPY_BUTTON));
    SetText(c.BottomTxt, Copy(CopyConstants::CP_GIFT_PACK_LOBBY_BOTTOM_TEXT));
    SetText(c.LinkTxt, Copy(CopyConstants::CP_GIFT_PACK_LOBBY_LINK));
    SetText(c.WelcomeBackTxt, CopyWithPlayerName(CopyConstants::CP_GIFT_PACK_LOBBY_WELCOME_BACK));

    // Must follow the assignment of m_Content, which BuildTiles dereferences without a test of its
    // own.
    BuildTiles();
    c.SetSharableLink(m_DataVO ? m_DataVO->Token : std::string());
    AppContent::Instance()->ShowVipStatus();
}

// Makes one record and one tile for each card definition. Null definitions are skipped, so m_Tiles
// can be shorter than TileDefinitions and an index into one need not fit the other.
void ViewGiftPackLobbyController::BuildTiles() {
    if (!m_DataVO || !m_Content->DynamicTilesContainer) return;
    const auto& textures = AppContent::Instance()->TextureManager();
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    // Looked up once before the loop, since the tiles share the same button text.
    const std::string playText = Copy(CopyConstants::CP_GIFT_PACK_LOBBY_PLAY_BUTTON);
    for (const auto& card : m_DataVO->TileDefinitions) {
        if (!card) continue;
        auto record = Make<Data::GiftPackLobbyTileVO>();
        record->Name = card->Name;
        record->GameId = card->GameId;
        record->Available = card->Available;
        // The picture is taken from the texture cache only if a real one is there. With no path,
        // no cached entry or just the default image, TileImage keeps its initial value.
        if (textures && !card->TileImagePath.empty()) {
            const auto cached = textures->GetTexture(card->TileImagePath);
            if (cached && !cached->IsDefaultImage()) record->TileImage = cached->Image();
        }
        record->PlayText = playText;
        // The played record arrives as an argument. The lambda must not rely on the loop's card
        // reference, which has ended long before a press.
        record->PlayCallback = Engine::Bound(
            this,
            [this](const std::shared_ptr<Data::GiftPackLobbyTileVO>& played) { HandleCardPlay(played); });
        auto tile = assets->CreateUnmanagedComponent<AppLobby::GiftPackLobbyTile>(
            AppLobby::GiftPackLobbyTile::PREFAB_ID);
        // Leaves the loop instead of trying the next card, because each tile is created from the
        // same prefab id. Tiles built before the failure stay in place.
        if (!tile) {
            Engine::Log::Error("[ViewGiftPackLobbyController] - no card tile layout");
            break;
        }
        tile->SceneObject()->transform()->SetParent(m_Content->DynamicTilesContainer, false);
        tile->SetData(record);
        // Kept so that AddListeners can reach the tile later; no listeners are added to it here.
        m_Tiles.push_back(tile);
    }
}

// Builds the link from the token on each call, so nothing has to be kept in step with the data.
// Without data the token passed on is empty.
std::string ViewGiftPackLobbyController::SharableLink() const {
    return GiftPackSharing::ShareLink(m_DataVO ? m_DataVO->Token : std::string());
}

// Completes at once without moving anything, since the visible entrance is a separate step in
// IntroReadyForLobby.
void ViewGiftPackLobbyController::PlayIn() {
    AppContent::Instance()->ShowNavbar();
    PlayInComplete();
}

void ViewGiftPackLobbyController::PlayOut() {
    // Raised before the base class plays out, so subscribers hear of the exit before any disposal
    // that follows could clear the event.
    OnExit.Invoke(this);
    AbstractModalController::PlayOut();
}

// Does nothing before the content is loaded or after disposal.
void ViewGiftPackLobbyController::IntroReadyForLobby() {
    if (!m_Content || IsDisposed()) return;
    auto& c = *m_Content;
    if (!c.AnchoredTileContainer || !c.DynamicTilesContainer) return;
    // The resting positions must be read before the panels are moved below, since they are the
    // targets of the slide. Read afterwards, they would be the starting points and nothing would
    // move.
    const float anchoredX = c.AnchoredTileContainer->anchoredPosition().x;
    const float dynamicX = c.DynamicTilesContainer->anchoredPosition().x;
    if (c.ContentCanvasGroup) c.ContentCanvasGroup->SetAlpha(1);
    // Each panel starts one panel width from zero, this one to the left and the other to the
    // right. With a width of 600 and a resting x of 40, this one starts at -600 and slides to 40;
    // y is left alone.
    c.AnchoredTileContainer->SetAnchoredPosition(
        {-c.AnchoredTileContainer->rect().width, c.AnchoredTileContainer->anchoredPosition().y});
    c.DynamicTilesContainer->SetAnchoredPosition(
        {c.DynamicTilesContainer->rect().width, c.DynamicTilesContainer->anchoredPosition().y});
    SetAlpha(c.WelcomeBackTxt, 0);

    // Stops an entrance that is still running, so two sequences do not drive the same panels. The
    // member is emptied before Kill, so it never refers to a killed sequence.
    if (auto running = std::exchange(m_Entrance, nullptr)) running->Kill();
    auto entrance = Tweens::NewSequence();
    // Append and Join give both slides the same start. With the delay of 0.5 s and a slide of 1 s,
    // the buttons answer 1.5 s after the call and the welcome is fully visible at 2.5 s.
    entrance->Append(Engine::Tweening::MoveAnchoredX(c.AnchoredTileContainer, anchoredX, SLIDE_SECONDS)
                         ->SetEase(Ease::OutCubic));
    entrance->Join(Engine::Tweening::MoveAnchoredX(c.DynamicTilesContainer, dynamicX, SLIDE_SECONDS)
                       ->SetEase(Ease::OutCubic));
    // Placed before the fade, so that the player need not wait for the welcome text to press a
    // button.
    entrance->AppendCallback(Engine::Bound(this, [this] { AddListeners(); }));
    if (c.WelcomeBackTxt)
        entrance->Append(
            Engine::Tweening::Fade(c.WelcomeBackTxt, 1.0f, WELCOME_FADE_SECONDS)->SetEase(Ease::InOutCubic));
    entrance->SetDelay(ENTRANCE_DELAY);
    entrance->SetId(TWEEN_ID);
    // Drops the finished sequence, so a later call or DisposeSelf finds nothing left to kill.
    entrance->OnComplete(Engine::Bound(this, [this] { m_Entrance.reset(); }));
    m_Entrance = entrance;
}

// An empty message means there is nothing to report. The comparison is exact, so "Token has
// expired" gives the expired notice, while the same words in other capitals fall through to the
// "not available" notice, which passes false for social.
void ViewGiftPackLobbyController::ValidateTokens() {
    const std::string message = m_DataVO ? m_DataVO->Message : std::string();
    if (message.empty()) return;
    if (message == LINK_EXPIRED || message == LINK_USED_UP) {
        ShowGiftPackModal(Copy(CopyConstants::CP_GIFT_PACK_MODAL_LINK_IS_EXPIRED_WIN_BIG),
                          Copy(CopyConstants::CP_GIFT_PACK_MODAL_SHARE_THE_MAGIC),
                          Copy(CopyConstants::CP_GIFT_PACK_MODAL_FRIENDS_WIN), true);
        return;
    }
    ShowGiftPackModal(Copy(CopyConstants::CP_GIFT_PACK_MODAL_LINK_NOT_AVAILABLE), std::string(),
                      Copy(CopyConstants::CP_GIFT_PACK_MODAL_MORE_WAYS_TO_WIN), false);
}

// One available card is enough to return without a notice. Null entries do not count as available,
// and an empty list reaches the notice as well.
void ViewGiftPackLobbyController::CheckForCardCompletion() {
    if (m_DataVO)
        for (const auto& card : m_DataVO->TileDefinitions)
            if (card && card->Available) return;
    ShowGiftPackModal(Copy(CopyConstants::CP_GIFT_PACK_MODAL_PLAYED_ALL_YOUR_CARDS),
                      Copy(CopyConstants::CP_GIFT_PACK_MODAL_SHARE_THE_MAGIC),
                      Copy(CopyConstants::CP_GIFT_PACK_MODAL_FRIENDS_WIN), true);
}

void ViewGiftPackLobbyController::ShowGiftPackModal(const std::string& header, const std::string& subText,
                                                    const std::string& message, bool social) {
    Make<ShowGiftPackModalCommand>(header, subText, message, social)->Execute();
}

void ViewGiftPackLobbyController::AddListeners() {
    // Removing first makes the method repeatable: a second call does not leave a button with its
    // handler connected twice.
    RemoveListeners();
    if (!m_Content) return;
    using C = ViewGiftPackLobbyController;
    auto& c = *m_Content;
    if (c.TwitterBtn) c.TwitterBtn->OnClick.Add(this, &C::HandleTwitterClick);
    if (c.FacebookBtn) c.FacebookBtn->OnClick.Add(this, &C::HandleFacebookClick);
    if (c.CopyLinkBtn) c.CopyLinkBtn->OnClick.Add(this, &C::HandleCopyClick);
    if (c.CloseBtn) c.CloseBtn->OnClick.Add(this, &C::HandleCloseClick);
    // Goes through m_Tiles, whereas RemoveListeners finds the tiles as children of the container.
    // A tile therefore has to be in both places to be connected and disconnected.
    for (const auto& tile : m_Tiles)
        if (tile) tile->AddListeners();
}

void ViewGiftPackLobbyController::RemoveListeners() {
    if (!m_Content) return;
    using C = ViewGiftPackLobbyController;
    auto& c = *m_Content;
    if (c.TwitterBtn) c.TwitterBtn->OnClick.Remove(this, &C::HandleTwitterClick);
    if (c.FacebookBtn) c.FacebookBtn->OnClick.Remove(this, &C::HandleFacebookClick);
    if (c.CopyLinkBtn) c.CopyLinkBtn->OnClick.Remove(this, &C::HandleCopyClick);
    if (c.CloseBtn) c.CloseBtn->OnClick.Remove(this, &C::HandleCloseClick);
    // The tiles under the container, as the layout holds them.
    if (const auto& container = c.DynamicTilesContainer)
        for (size_t i = 0; i < container->childCount(); ++i)
            if (auto child = container->GetChild(i))
                if (auto tile = child->sceneObject()->GetComponent<AppLobby::GiftPackLobbyTile>())
                    tile->RemoveListeners();
}

// Starts no game itself; it passes the game id on, and the subscribers of OnLaunchGame decide what
// follows.
void ViewGiftPackLobbyController::HandleCardPlay(const std::shared_ptr<Data::GiftPackLobbyTileVO>& card) {
    if (!card) return;
    Engine::Log::Info("Launch game " + card->Name + " (GameId: " + std::to_string(card->GameId) + ")");
    OnLaunchGame.Invoke(this, AppLobby::GiftPackGameEventArgs(card->GameId));
}

// The claim is started first, but the share does not use its result, so a refused or failed claim
// does not keep the link from being shared.
void ViewGiftPackLobbyController::HandleTwitterClick() {
    ClaimDailyShare();
    GiftPackSharing::Tweet(SharableLink());
}

void ViewGiftPackLobbyController::HandleFacebookClick() {
    ClaimDailyShare();
    GiftPackSharing::ShareOnFacebook(SharableLink());
}

void ViewGiftPackLobbyController::HandleCopyClick() {
    ClaimDailyShare();
    AppContent::Instance()->CopyDeeplinkToClipboard(SharableLink());
}

void ViewGiftPackLobbyController::HandleCloseClick() {
    // Once only: a second press must not start a second lobby.
    if (m_Content && m_Content->CloseBtn)
        m_Content->CloseBtn->OnClick.Remove(this, &ViewGiftPackLobbyController::HandleCloseClick);
    // The order matters: the loader is shown before the lobby is opened and hidden after it, which
    // covers the change of screens.
    auto sequence = Make<Tarsil::Command::SequentialCommand>();
    sequence->AppendCommand(Make<Command::ShowLoaderCommand>(AppContent::LOADER_MESSAGE, nullptr));
    sequence->AppendCommand(Make<AppLobby::ShowAppLobbyCommand>());
    sequence->AppendCommand(Make<Command::HideLoaderCommand>());
    sequence->Execute();
}

// Skips the request only for a user known to have collected the reward. With no user data the
// claim is still sent.
void ViewGiftPackLobbyController::ClaimDailyShare() {
    const auto& user = AppContent::Instance()->UserData();
    if (user && user->HasCollectedDailyShare()) return;
    auto service = Make<Net::ClaimDailyShareService>();
    // The event arguments are ignored, since HandleClaimSuccess reads the answer from the service
    // that arrives as the sender.
    service->Call(
        Engine::Bound(this, [this](Engine::Object* sender, const Tarsil::Net::RESTServiceEventArgs&) {
            HandleClaimSuccess(sender);
        }));
}

// Needs the service, its response and the token data. If one is absent, or the sender is of
// another type, no dialog appears.
void ViewGiftPackLobbyController::HandleClaimSuccess(Engine::Object* sender) {
    auto* service = dynamic_cast<Net::ClaimDailyShareService*>(sender);
    if (!service || !service->Response || !service->Response->TokenData) return;
    const auto& token = *service->Response->TokenData;
    // N0 asks for grouped digits without decimals, so 1500 reads 1,500 in an English culture. The
    // text then replaces cv_tokens in the reward copy, and the token's own Copy follows after a
    // space.
    const std::string amount = Tarsil::System::Culture::FormatNumber(token.TokenAward, "N0");
    const std::string message =
        Tarsil::Util::StringContextualizer::ParseVars(
            Copy(CopyConstants::CP_GIFT_PACK_DAILY_SHARE_TOKEN_REWARD), {{"cv_tokens", amount}}) +
        " " + token.Copy;
    using Ext = Data::GenericErrorDataVOExtensions;
    // The generic error dialog serves here for good news, with the token's name as header and a
    // single button without an action of its own. Each helper returns the object to go on with,
    // hence the reassignments.
    auto vo = Data::GenericErrorDataVO::Create();
    vo = Ext::AddHeader(vo, token.Name, false);
    vo = Ext::AddMessage(vo, message, false);
    vo = Ext::AddButton(vo, Copy(CopyConstants::CP_GIFT_PACK_DAILY_SHARE_OK), nullptr, false, true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

// Listeners go first because RemoveListeners needs m_Content, which is released further down. The
// entrance is killed before that too, as its callback would connect the buttons again.
void ViewGiftPackLobbyController::DisposeSelf() {
    RemoveListeners();
    if (auto running = std::exchange(m_Entrance, nullptr)) running->Kill();
    OnExit.Clear();
    OnLaunchGame.Clear();
    m_Tiles.clear();
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::GiftPack
