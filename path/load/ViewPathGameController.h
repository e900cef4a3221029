#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/services/IMediatorClient.h"
#include "engine/core/Event.h"
#include "framework/core/EventHandlerExtensions.h"
#include "path/engine/IPathScreen.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Tarsil::Command {
class SequentialCommand;
}
namespace Vexlo::Lotto::Data {
class CachedImageVO;
class CachedSpriteSheetVO;
}  // namespace Vexlo::Lotto::Data
namespace Engine {
class Material;
class Texture2D;
}  // namespace Engine
namespace Engine::UI {
class RawImage;
}

namespace Vexlo::Lotto::Path {

class ViewPathGameInitData;

// Holds back app messages while a game is busy: one entry per message name, the later data
// replacing the earlier.
class MessageLogger {
public:
    bool IsEnabled = false;
    bool DidLogMessages() const { return !m_MessageLookup.empty(); }
    bool DidReceiveMessage(const std::string& message) const { return m_MessageLookup.count(message) != 0; }
    void LogMessage(const std::string& message, const Mediator::MessageData& data) {
        if (IsEnabled) m_MessageLookup[message] = data;
    }
    Mediator::MessageData GetLoggedMessageData(const std::string& message) const;
    void Clear() { m_MessageLookup.clear(); }
    // Hands the held messages over and forgets them.
    std::map<std::string, Mediator::MessageData> Take() { return std::exchange(m_MessageLookup, {}); }

private:
    std::map<std::string, Mediator::MessageData> m_MessageLookup;
};

// Base of every game screen a path shows: its init data, the events through which it tells its node
// what the player did, theme images fetched into the game's cache group, held-back app messages, the
// rules and facts links, and closing.
class ViewPathGameController : public UI::BaseLottoUGUIController, public IPathGameView {
public:
    static constexpr char NOTIFY_KENO_LIVE_DRAW_READY[] = "NOTIFY_KENO_LIVE_DRAW_READY";
    static constexpr char NOTIFY_KENO_PRE_DRAW_READY[] = "NOTIFY_KENO_PRE_DRAW_READY";
    static constexpr char BUTTON_SOUND[] = "ZMBTN2.wav";

    ViewPathGameController(std::shared_ptr<ViewPathGameInitData> initData, std::string contentGroupID,
                           std::string contentPrefabID, std::vector<std::string> contentRequiredLibraries);

    // Filler token prizes of the scratch cards.
    const std::array<uint64_t, 18> FAKE_TOKEN_PRIZES;

    Engine::Event<> OnRequiresRegistration;
    Engine::Event<> OnPathGameContinuePath;
    Engine::Event<> OnPathGameExitToMainMenu;
    Engine::Event<> OnPathGameExitPath;
    Engine::Event<> OnPathGameExitToPreLiveDraw;
    Engine::Event<> OnPathGameExitToLiveDraw;
    Engine::Event<> OnPathGameSubmissionComplete;
    Engine::Event<> OnPathGameContinuePathAfterProgress;
    Engine::Event<> OnSubmitReady;

    const std::shared_ptr<ViewPathGameInitData>& InitData() const { return m_InitData; }

    // IPathGameView: the screen's own play-out event; CloseGame asks its group to play it out.
    Engine::Event<>& OnPlayOutComplete() override { return AbstractContentController::OnPlayOutComplete; }
    void CloseGame() override;

    virtual void ProgressShowComplete() {}
    virtual void HandlePostRegistrationSuccess() = 0;
    virtual void HandlePostRegistrationFailure() = 0;

    // Theme images, under keys of the screen's choosing. An empty path fetches nothing.
    void FetchCachedImage(const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
                          const std::string& key, const std::optional<std::string>& imagePath);
    bool HasCachedImage(const std::string& key) const;
    // The texture manager's image of the URL on the raw image, enabled; a URL that is empty, not
    // held or still only its placeholder disables the raw image instead.
    static void SwapSprite(const std::optional<std::string>& url,
                           const std::shared_ptr<Engine::UI::RawImage>& destination);
    std::shared_ptr<Data::CachedImageVO> RetrieveCachedImage(const std::string& key) const;

    // A sprite sheet (its image, then its frame map) under a key; empty paths are fetched too.
    void FetchCachedSpriteSheet(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
        const std::string& key, const std::string& imagePath, const std::string& jsonPath);
    // Fetched under the key, with its image and its frame map present.
    bool HasCachedSpriteSheet(const std::string& key) const;
    // None for a key never fetched.
    std::shared_ptr<Data::CachedSpriteSheetVO> RetrieveCachedSpriteSheet(const std::string& key) const;

    // The texture manager's image of the URL (its placeholder when it holds none) on the raw image,
    // as the material's main texture, or handed to the setter.
    static void ApplyCachedImage(const std::string& url,
                                 const std::shared_ptr<Engine::UI::RawImage>& destination);
    static void ApplyCachedImage(const std::string& url,
                                 const std::shared_ptr<Engine::Material>& destination);
    static void ApplyCachedImage(
        const std::string& url,
        const std::function<void(const std::shared_ptr<Engine::Texture2D>&)>& destination);

    // Message holding. AllowMessages adds what was held to the missed set, which keeps it until the
    // next AllowMessagesAndHandleMissed replays it (at most once) and empties the set.
    void SuppressAndLogMessages() { m_MessageLogger.IsEnabled = true; }
    bool LogMessage(const std::string& message, const Mediator::MessageData& data);
    bool AllowMessages();
    bool MissedMessage(const std::string& message) const { return m_MissedMessages.count(message) != 0; }
    bool HandleMessageIfMissed(const std::string& message);
    bool AllowMessagesAndHandleMissed();
    const MessageLogger& Logger() const { return m_MessageLogger; }

    // The rules and facts buttons: the init data's page in the platform's web view. Only http and
    // https pages open; anything else is logged and ignored.
    void HandleRulesBtnOnClick();
    void HandleFactsBtnOnClick();
    static bool IsWebPage(const std::string& url);

    void DispatchOnRequiresRegistration() { Dispatch(OnRequiresRegistration, this); }
    void DispatchOnPathGameContinuePath() { Dispatch(OnPathGameContinuePath, this); }
    void DispatchOnPathGameExitToMainMenu() { Dispatch(OnPathGameExitToMainMenu, this); }
    void DispatchOnPathGameExitPath() { Dispatch(OnPathGameExitPath, this); }
    void DispatchOnPathGameExitToPreLiveDraw() { Dispatch(OnPathGameExitToPreLiveDraw, this); }
    void DispatchOnPathGameExitToLiveDraw() { Dispatch(OnPathGameExitToLiveDraw, this); }
    void DispatchOnPathGameSubmissionComplete() { Dispatch(OnPathGameSubmissionComplete, this); }
    void DispatchOnPathGameContinuePathAfterProgress() {
        Dispatch(OnPathGameContinuePathAfterProgress, this);
    }
    void DispatchOnSubmitReady() { Dispatch(OnSubmitReady, this); }

protected:
    void DisposeSelf() override;

    std::shared_ptr<ViewPathGameInitData> m_InitData;

private:
    void OpenLink(const std::optional<std::string>& url);

    std::optional<std::map<std::string, std::shared_ptr<Data::CachedImageVO>>> m_FetchedImageLookup;
    std::optional<std::map<std::string, std::shared_ptr<Data::CachedSpriteSheetVO>>>
        m_FetchedSpriteSheetLookup;
    MessageLogger m_MessageLogger;
    std::map<std::string, Mediator::MessageData> m_MissedMessages;
};

}  // namespace Vexlo::Lotto::Path
