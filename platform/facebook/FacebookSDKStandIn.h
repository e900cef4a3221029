#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/facebook/IFacebookSDK.h"

namespace Platform::Facebook {

// Stands in for the social SDK on a machine without it. It records its calls (the newest MAX_RECORDED_CALLS)
// and answers on the main thread at the first frame on or after the answer's time (the next frame by
// default), from fixtures shaped like the Graph API's documented answers: the player's profile ("/me"), the
// permissions of the last log-in ("/me/permissions"), the picture ("/{id}/picture", a picture of the
// size asked for), the friends who use the app ("/me/friends", at most the limit asked for) and the
// app requests ("/me/apprequests"). A test scripts success, failure and silence per kind of call.
class FacebookSDKStandIn : public Engine::Object, public IFacebookSDK {
public:
    // How the SDK's start answers: it becomes initialised, it answers without being initialised,
    // or it never answers.
    enum class InitReply { Initialize, StayUninitialized, Never };
    // How a log-in answers: the player logs in (granting the scope but the declined permissions),
    // closes the dialog (no error, not logged in), an error, or no answer at all.
    enum class LogInReply { Grant, Cancel, Error, Never };
    // How a Graph request of one path answers: from the fixtures, with an error, or never.
    enum class GraphReply { Answer, Error, Never };

    struct Call {
        std::string Method;
        std::vector<std::string> Args;
        bool operator==(const Call&) const = default;
    };

    struct Profile {
        std::string ID = "123";
        std::optional<std::string> Email;  // none: the player does not share it
        std::string FirstName = "Sam";
        std::string LastName = "Player";
        std::string TokenForBusiness = "business-123";
    };

    struct Friend {
        std::string ID;
        std::string FirstName;
        std::string LastName;
    };

    FacebookSDKStandIn();
    ~FacebookSDKStandIn() override;

    void Init(std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    bool IsLoggedIn() const override { return m_IsLoggedIn; }
    void LogInWithReadPermissions(const std::vector<std::string>& scope,
                                  FacebookResultCallback callback) override;
    void LogOut() override;
    void API(const std::string& query, HttpMethod method, FacebookResultCallback callback) override;
    void AppRequest(const std::string& message, const std::vector<std::string>& to, const std::string& data,
                    const std::string& title, std::optional<int> maxRecipients,
                    FacebookResultCallback callback) override;
    void AppRequestSend(const std::string& message, const std::string& objectId,
                        const std::vector<std::string>& to, const std::string& data, const std::string& title,
                        FacebookResultCallback callback) override;
    void SetShareDialogMode(ShareDialogMode mode) override;
    void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                   const std::string& pictureUrl, FacebookResultCallback callback) override;
    void GetAppLink(FacebookResultCallback callback) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::map<std::string, std::string>& parameters) override;

    // Scripting.
    void SetInitReply(InitReply reply, double delaySeconds = 0) {
        m_InitReply = reply;
        m_InitDelaySeconds = delaySeconds;
    }
    void SetLogInReply(LogInReply reply) { m_LogInReply = reply; }
    // The permissions the player declines at every later log-in.
    void SetDeclinedPermissions(std::set<std::string> declined) { m_Declined = std::move(declined); }
    // How requests of the path (the query's part before "?") answer.
    void SetGraphReply(const std::string& path, GraphReply reply) { m_GraphReplies[path] = reply; }
    void SetInitialized(bool value) { m_IsInitialized = value; }
    // A player who is already logged in with these permissions granted.
    void SetLoggedIn(bool value, const std::vector<std::string>& granted = {});
    void SetProfile(Profile profile) { m_Profile = std::move(profile); }
    void SetFriends(std::vector<Friend> friends) { m_Friends = std::move(friends); }
    // The entries of the app-requests answer's "data" list, each a JSON object text.
    void SetAppRequests(std::vector<std::string> requests) { m_AppRequests = std::move(requests); }
    void SetAppLinkUrl(std::string url) { m_AppLinkUrl = std::move(url); }

    ShareDialogMode GetShareDialogMode() const { return m_ShareDialogMode; }

    const std::vector<Call>& Calls() const { return m_Calls; }
    // The calls of one method, in order.
    std::vector<Call> CallsOf(const std::string& method) const;
    size_t PendingAnswers() const { return m_Pending.size(); }

    // The answer texts the fixtures give.
    std::string ProfileJson() const;
    std::string PermissionsJson() const;
    std::string FriendsJson(size_t limit) const;
    std::string AppRequestsJson() const;

private:
    struct Pending {
        double due = 0;
        std::function<void()> deliver;
    };

    void Answer(double delaySeconds, std::function<void()> deliver);
    void Deliver();
    FacebookResult GraphAnswer(const std::string& path, const std::string& query, HttpMethod method) const;

    std::vector<Call> m_Calls;
    std::vector<Pending> m_Pending;
    int m_SystemId = -1;

    bool m_IsInitialized = false;
    bool m_IsLoggedIn = false;
    InitReply m_InitReply = InitReply::Initialize;
    double m_InitDelaySeconds = 0;
    LogInReply m_LogInReply = LogInReply::Grant;
    std::set<std::string> m_Declined;
    std::map<std::string, std::string> m_Permissions;  // name -> status of the last log-in
    std::map<std::string, GraphReply> m_GraphReplies;
    Profile m_Profile;
    std::vector<Friend> m_Friends;
    std::vector<std::string> m_AppRequests;
    std::string m_AppLinkUrl;
    ShareDialogMode m_ShareDialogMode = ShareDialogMode::Native;
};

}  // namespace Platform::Facebook
