#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Texture2D;
}

namespace Platform::Facebook {

// What one SDK call hands back. An error text means the call failed; the raw result is the JSON
// text of the answer; a picture request also carries the decoded picture, an app-link request the
// link's URL.
struct FacebookResult {
    std::optional<std::string> Error;
    std::string RawResult;
    std::shared_ptr<Engine::Texture2D> Texture;
    std::string Url;
};

using FacebookResultCallback = std::function<void(const FacebookResult&)>;

enum class HttpMethod { GET, POST, DELETE };

// How the share dialog opens: the SDK's own choice, the native app, a web page or the feed dialog.
enum class ShareDialogMode { Automatic, Native, Web, FeedBrowser };

// The social SDK as the app uses it. Every answer arrives later, on the main thread, through the
// callback given with the call; a callback is never run inside the call that passed it.
class IFacebookSDK {
public:
    virtual ~IFacebookSDK() = default;

    // Starts the SDK; the callback runs when the SDK has tried, whether or not it is initialised.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& scope,
                                          FacebookResultCallback callback) = 0;
    virtual void LogOut() = 0;

    // A Graph API request: the path with its query, no form data.
    virtual void API(const std::string& query, HttpMethod method, FacebookResultCallback callback) = 0;

    // An app request; maxRecipients none means the SDK's own limit.
    virtual void AppRequest(const std::string& message, const std::vector<std::string>& to,
                            const std::string& data, const std::string& title,
                            std::optional<int> maxRecipients, FacebookResultCallback callback) = 0;
    // An app request of the send action type carrying an object.
    virtual void AppRequestSend(const std::string& message, const std::string& objectId,
                                const std::vector<std::string>& to, const std::string& data,
                                const std::string& title, FacebookResultCallback callback) = 0;

    virtual void SetShareDialogMode(ShareDialogMode mode) = 0;
    // Shares a link through the share dialog; an empty picture URL shares none.
    virtual void ShareLink(const std::string& contentUrl, const std::string& title,
                           const std::string& description, const std::string& pictureUrl,
                           FacebookResultCallback callback) = 0;

    virtual void GetAppLink(FacebookResultCallback callback) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::map<std::string, std::string>& parameters) = 0;
};

// The SDK the app calls. Off a device it is a stand-in (FacebookSDKStandIn); the engine's reset puts
// a fresh stand-in in place.
class FacebookSDK {
public:
    static std::shared_ptr<IFacebookSDK> Current();
    static void SetCurrent(std::shared_ptr<IFacebookSDK> sdk);
};

}  // namespace Platform::Facebook
