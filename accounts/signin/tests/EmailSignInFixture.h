#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "accounts/browser/InAppBrowserManager.h"
#include "accounts/prompts/EmailEntryPromptContent.h"
#include "accounts/prompts/EmailEntryPromptController.h"
#include "accounts/prompts/LottoPathRegistrationModalContent.h"
#include "accounts/prompts/LottoPathRegistrationModalController.h"
#include "accounts/prompts/MergeAccountErrorContent.h"
#include "accounts/prompts/MergeAccountErrorController.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "accounts/signin/tests/SignInFixture.h"
#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "framework/content/AbstractContent.h"
#include "framework/data/SerializationUtil.h"
#include "framework/ui/UGUIInputField.h"
#include "platform/device/ExternalURL.h"
#include "platform/webview/InAppBrowserStandIn.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UIConstants.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/screens/ViewLottoLoaderController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace EmailSignInTesting {

using namespace ScreenTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::Data::ServerConstants;
using Vexlo::Lotto::Login::LoginAction;
using Vexlo::Lotto::UI::LottoPathRegistrationModalController;
using M = Vexlo::Lotto::Login::ZombluUserLoginUtil;
using DialogRequest = AppContent::DialogRequest;

inline constexpr char LOGIN[] = "/login";
inline constexpr char VALIDATE[] = "/validate-auth-ticket";
inline constexpr char EMAIL_LOAD[] = "/api/1.0/auth/load-email-user";

class EmailSignInFlowTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        watch.Install();
        auto app = AppContent::Instance();
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        app->InAppBrowserManager = Make<Vexlo::Lotto::Browser::InAppBrowserManager>();
    }

    // The platform's in-app browser that the app's browser manager drives.
    static std::shared_ptr<Platform::WebView::InAppBrowserStandIn> Browser() {
        return std::dynamic_pointer_cast<Platform::WebView::InAppBrowserStandIn>(
            Platform::WebView::InAppBrowser::Current());
    }
    // An app configuration with the settings every configuration carries and the given ones.
    static void SetConfig(const std::string& settings) {
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config =
            Tarsil::Data::SerializationUtil::DeserializeFromJSONString<Vexlo::Lotto::Data::ConfigVO>(
                R"({"DailyRewardsTokenBonusList":"1","ExternalBundleHostURL_3.4.2":"https://cdn.test/",)"
                R"("KenoCardColors":"0xFF0000","AuthTicketExpiration":600,)" +
                settings + "}");
    }
    // True while the loader group plays out a hidden loader that had come on screen: the fade runs
    // on engine time, and a loader shown meanwhile waits behind it.
    static bool LoaderLeaving() {
        const auto group = Manager()->GetContentGroup(Vexlo::Lotto::Data::UIConstants::LAYER_UGUI_LOADER);
        const auto active = group ? group->ActiveController() : nullptr;
        return active && active->IsClearRequested() &&
               active->GetContent<Tarsil::Content::AbstractContent>() != nullptr;
    }
    // Frames of no engine time until the condition holds, but a leaving loader gets the engine time
    // its fade needs: without it a loader shown after it would never come.
    static void RunUntilNetworkPastLeavingLoader(const std::function<bool()>& done) {
        for (int pass = 0; pass < 4; ++pass) {
            RunUntilNetwork([&] { return done() || LoaderLeaving(); });
            if (done() || !LoaderLeaving()) return;
            Advance(0.5);
        }
        ADD_FAILURE() << "the loader is still leaving after two seconds of engine time";
    }
    // A launched page opens once the loader has faded in on engine time.
    static void WaitForLaunch() {
        const auto loaderUp = [] {
            const auto& loader = AppContent::Instance()->ViewLottoLoader();
            return Browser()->IsOpen() || (loader && loader->Content());
        };
        RunUntilNetworkPastLeavingLoader(loaderUp);
        Advance(0.5);
    }
    // Until the flow has ended, letting the loader fade in and out on engine time on the way.
    void RunUntilEnded(std::function<bool()> ended = nullptr) {
        if (!ended) ended = [this] { return Ended(); };
        for (int i = 0; i < 4 && !ended(); ++i) {
            RunUntilNetworkPastLeavingLoader([&] {
                const auto& loader = AppContent::Instance()->ViewLottoLoader();
                return ended() || (loader && loader->Content());
            });
            Advance(1.0);
        }
        RunUntilNetworkPastLeavingLoader(ended);
    }
    static void WaitForPage() {
        WaitForLaunch();
        ASSERT_TRUE(Browser()->IsOpen());
    }

    static std::shared_ptr<Vexlo::Lotto::Data::LocalUserVO> Pending() {
        return AppContent::Instance()->PendingLocalLoadUserData;
    }
    static void SignedIn(int userType, bool fullRegistered) {
        auto user = AppContent::Instance()->UserData();
        user->SetUserType(userType);
        user->SetIsFullRegistered(fullRegistered);
    }
    static std::vector<const DialogRequest*> Dialogs() { return Vexlo::Testing::SignInWatch::Dialogs(); }
    static int Count(const std::string& fragment) {
        int n = 0;
        for (const auto& line : Engine::Log::Lines())
            n += line.text.find(fragment) != std::string::npos;
        return n;
    }
    bool Ended() const { return watch.successes + watch.failures > 0 || !watch.Fatals().empty(); }
    // The player closes the sign-in dialog on screen.
    static void CloseDialog() {
        Dialogs().back()->vo->ActionCallbackClose();
        Manager()->Clear("UGUI USER LOGIN");
        Advance(1.0);
    }

    // A screen that loads behind the loader: the loader comes and fades in on engine time first.
    template <typename T>
    void WaitBehindLoader(const std::shared_ptr<T>& screen) {
        const auto done = [&] { return screen->IsDisposed() || screen->Content() != nullptr; };
        RunUntilNetworkPastLeavingLoader([&] {
            const auto& loader = AppContent::Instance()->ViewLottoLoader();
            return done() || (loader && loader->Content());
        });
        Advance(1.0);
        RunUntilNetwork(done);
        ASSERT_FALSE(screen->IsDisposed());
        Advance(1.0);
    }
    // Types into the shown sign-in prompt and presses its button.
    void SignInWith(const std::string& email, const std::string& password) {
        auto prompt = M::EmailEntryPrompt();
        ASSERT_TRUE(prompt);
        WaitBehindLoader(prompt);
        prompt->Content()->EmailInput->Input()->SetText(email);
        prompt->Content()->PasswordInput->Input()->SetText(password);
        Tap(prompt->Content()->SignInBtn);
    }

    // Sets the path with the entry point, then runs the given steps on that path instead of its queue.
    void RunStepsOnPath(const std::function<void()>& entry, std::vector<LoginAction> steps) {
        entry();
        Engine::Log::Clear();
        M::ResetLoginActionsQueue();
        for (auto& s : steps)
            M::QueueLoginAction(std::move(s));
        M::TriggerNextLoginAction();
    }
    LoginAction Reached(const std::string& name) {
        return {name, [this, name] { reached.push_back(name); }};
    }

    Vexlo::Testing::SignInWatch watch;
    std::vector<std::string> reached;
};

}  // namespace EmailSignInTesting
