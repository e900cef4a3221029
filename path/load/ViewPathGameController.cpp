/*
 * Gives path-game screens their shared plumbing. Images and sprite sheets are recorded under a key
 * and queued on the caller's preload command, to be looked up by that key later. The static image
 * helpers bypass those lookups and ask the app's texture manager by URL. Messages pass from the
 * logger to the missed set and from there to ReceiveMessage, so suppressing must come before
 * logging, and allowing before replaying.
 */
#include "path/load/ViewPathGameController.h"

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/GetCachedSpriteSheetCommand.h"
#include "assets/caching/TextureManager.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/ui/RawImage.h"
#include "framework/command/SequentialCommand.h"
#include "framework/net/URLUtil.h"
#include "path/data/CachedImageVO.h"
#include "path/data/CachedSpriteSheetVO.h"
#include "path/load/ViewPathGameInitData.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppSounds.h"

namespace Vexlo::Lotto::Path {

// A name that is not held gives empty data, which looks the same as a message held with empty
// data; DidReceiveMessage tells the two apart.
Mediator::MessageData MessageLogger::GetLoggedMessageData(const std::string& message) const {
    auto it = m_MessageLookup.find(message);
    return it == m_MessageLookup.end() ? Mediator::MessageData() : it->second;
}

// The filler prizes are 50 and then 150 to 950 in steps of 50, 18 values filling the array
// exactly. The init data may be null: the methods here that read it check first.
ViewPathGameController::ViewPathGameController(std::shared_ptr<ViewPathGameInitData> initData,
                                               std::string contentGroupID, std::string contentPrefabID,
                                               std::vector<std::string> contentRequiredLibraries)
    : BaseLottoUGUIController(std::move(contentGroupID), std::move(contentPrefabID),
                              std::move(contentRequiredLibraries)),
      FAKE_TOKEN_PRIZES{50,  150, 200, 250, 300, 350, 400, 450, 500,
                        550, 600, 650, 700, 750, 800, 850, 900, 950},
      m_InitData(std::move(initData)) {}

void ViewPathGameController::CloseGame() {
    ClearSelf();
}

void ViewPathGameController::FetchCachedImage(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand, const std::string& key,
    const std::optional<std::string>& imagePath) {
    // The lookup is made even when the path turns out empty, which changes what
    // RetrieveCachedImage does for an unknown key.
    if (!m_FetchedImageLookup) m_FetchedImageLookup.emplace();
    if (!imagePath || imagePath->empty()) return;
    auto record =
        Make<Data::CachedImageVO>(*imagePath, m_InitData ? m_InitData->ThemeCacheGroup : std::string());
    (*m_FetchedImageLookup)[key] = record;
    // The lookup and the command share one record, so an image put into it by the command shows up
    // under the key without a second store.
    preloadContentCommand->AppendCommand(Make<Command::GetCachedImageCommand>(record));
}

// True once the record holds an image; a fetch that is merely queued does not count.
bool ViewPathGameController::HasCachedImage(const std::string& key) const {
    if (!m_FetchedImageLookup) return false;
    auto it = m_FetchedImageLookup->find(key);
    return it != m_FetchedImageLookup->end() && it->second && it->second->Image() != nullptr;
}

std::shared_ptr<Data::CachedImageVO> ViewPathGameController::RetrieveCachedImage(
    const std::string& key) const {
    // Gives none before the first fetch call. After that, at() throws std::out_of_range for a key
    // without a record, including one whose path was empty, so ask HasCachedImage first.
    return m_FetchedImageLookup ? m_FetchedImageLookup->at(key) : nullptr;
}

void ViewPathGameController::FetchCachedSpriteSheet(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand, const std::string& key,
    const std::string& imagePath, const std::string& jsonPath) {
    if (!m_FetchedSpriteSheetLookup) m_FetchedSpriteSheetLookup.emplace();
    const std::string group = m_InitData ? m_InitData->ThemeCacheGroup : std::string();
    // Image and frame map get the same cache group. Fetching a key again replaces its record,
    // while holders of the earlier one keep theirs.
    auto record = std::make_shared<Data::CachedSpriteSheetVO>(
        Make<Data::CachedImageVO>(imagePath, group), std::make_shared<Data::CachedJsonVO>(jsonPath, group));
    (*m_FetchedSpriteSheetLookup)[key] = record;
    preloadContentCommand->AppendCommand(Make<Command::GetCachedSpriteSheetCommand>(record));
}

bool ViewPathGameController::HasCachedSpriteSheet(const std::string& key) const {
    if (!m_FetchedSpriteSheetLookup) return false;
    auto it = m_FetchedSpriteSheetLookup->find(key);
    // Each link is tested before the next is followed, so a sheet with its image but no frame map
    // yet counts as missing.
    return it != m_FetchedSpriteSheetLookup->end() && it->second && it->second->ImageVO &&
           it->second->ImageVO->Image() && it->second->JsonVO && it->second->JsonVO->Json;
}

std::shared_ptr<Data::CachedSpriteSheetVO> ViewPathGameController::RetrieveCachedSpriteSheet(
    const std::string& key) const {
    if (!m_FetchedSpriteSheetLookup) return nullptr;
    auto it = m_FetchedSpriteSheetLookup->find(key);
    return it == m_FetchedSpriteSheetLookup->end() ? nullptr : it->second;
}

namespace {
// Shared by the three ApplyCachedImage forms. Without a texture manager it falls back to a new
// record for the URL with no cache group. The result can be null, and it is passed on to the
// destination as it is.
std::shared_ptr<Engine::Texture2D> ManagedImage(const std::string& url) {
    const auto& textures = AppContent::Instance()->TextureManager();
    auto record = textures ? textures->GetTexture(url) : Make<Data::CachedImageVO>(url, std::string());
    return record ? record->Image() : nullptr;
}
}  // namespace

void ViewPathGameController::ApplyCachedImage(const std::string& url,
                                              const std::shared_ptr<Engine::UI::RawImage>& destination) {
    if (destination) destination->SetTexture2D(ManagedImage(url));
}

void ViewPathGameController::ApplyCachedImage(const std::string& url,
                                              const std::shared_ptr<Engine::Material>& destination) {
    if (destination) destination->SetMainTexture(ManagedImage(url));
}

void ViewPathGameController::ApplyCachedImage(
    const std::string& url,
    const std::function<void(const std::shared_ptr<Engine::Texture2D>&)>& destination) {
    if (destination) destination(ManagedImage(url));
}

bool ViewPathGameController::LogMessage(const std::string& message, const Mediator::MessageData& data) {
    m_MessageLogger.LogMessage(message, data);
    // True tells the caller that the message was held and needs no handling now; while holding is
    // off, nothing is stored and the answer is false.
    return m_MessageLogger.IsEnabled;
}

bool ViewPathGameController::AllowMessages() {
    // From here on new messages are no longer held. The result covers the whole missed set, so it
    // can be true even if nothing was held since the last call.
    m_MessageLogger.IsEnabled = false;
    // Added to what an earlier allow handed over and nothing has replayed yet: a notice held
    // during a screen's entrance still waits for the replay after its submission.
    for (auto& [message, data] : m_MessageLogger.Take())
        m_MissedMessages[message] = std::move(data);
    return !m_MissedMessages.empty();
}

bool ViewPathGameController::HandleMessageIfMissed(const std::string& message) {
    auto it = m_MissedMessages.find(message);
    if (it == m_MissedMessages.end()) return false;
    // The entry is taken out before the handler runs, so a handler that asks for the same message
    // again finds nothing and cannot replay it twice.
    auto data = std::move(it->second);
    m_MissedMessages.erase(it);
    ReceiveMessage(message, data);
    return true;
}

bool ViewPathGameController::AllowMessagesAndHandleMissed() {
    if (!AllowMessages()) return false;
    // Live draw takes precedence. With both notices held, the live one is delivered and the
    // pre-draw one dropped; with the pre-draw one alone, that is delivered.
    bool handled = HandleMessageIfMissed(NOTIFY_KENO_LIVE_DRAW_READY);
    if (!handled) handled = HandleMessageIfMissed(NOTIFY_KENO_PRE_DRAW_READY);
    // A held notice that lost to the other is not replayed later either.
    m_MissedMessages.clear();
    return handled;
}

void ViewPathGameController::SwapSprite(const std::optional<std::string>& url,
                                        const std::shared_ptr<Engine::UI::RawImage>& destination) {
    if (!destination) return;
    const auto& textures = AppContent::Instance()->TextureManager();
    std::shared_ptr<Data::CachedImageVO> cached;
    if (url && !url->empty() && textures) cached = textures->GetTexture(*url);
    // Unlike ApplyCachedImage, this hides the raw image rather than show a placeholder. It also
    // covers a missing texture manager, since the record then stays null.
    if (!cached || cached->IsDefaultImage() || !cached->Image()) {
        destination->SetEnabled(false);
        return;
    }
    destination->SetTexture2D(cached->Image());
    destination->SetEnabled(true);
}

bool ViewPathGameController::IsWebPage(const std::string& url) {
    return Tarsil::Util::URLUtil::IsWebPage(url);
}

// Both link buttons come through here, so this is the one place where their pages are checked
// before opening.
void ViewPathGameController::OpenLink(const std::optional<std::string>& url) {
    if (!url || url->empty()) return;
    if (!IsWebPage(*url)) {
        Engine::Log::Warning("ViewPathGameController: ignored a link that is no web page");
        return;
    }
    AppContent::Instance()->ShowNativeWebview(*url, true);
}

void ViewPathGameController::HandleRulesBtnOnClick() {
    // The click sounds even when there is no init data or no page to open.
    AppSounds::Play(BUTTON_SOUND);
    OpenLink(m_InitData ? m_InitData->RulesURL : std::nullopt);
}

void ViewPathGameController::HandleFactsBtnOnClick() {
    AppSounds::Play(BUTTON_SOUND);
    OpenLink(m_InitData ? m_InitData->FactsURL : std::nullopt);
}

void ViewPathGameController::DisposeSelf() {
    // The screen's nine own events are cleared before the base is disposed, so nothing raised
    // during that step reaches their listeners. An event added to the class belongs in this list
    // too; the play-out event is the base's.
    for (auto* event : {&OnRequiresRegistration, &OnPathGameContinuePath, &OnPathGameExitToMainMenu,
                        &OnPathGameExitPath, &OnPathGameExitToPreLiveDraw, &OnPathGameExitToLiveDraw,
                        &OnPathGameSubmissionComplete, &OnPathGameContinuePathAfterProgress, &OnSubmitReady})
        event->Clear();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
