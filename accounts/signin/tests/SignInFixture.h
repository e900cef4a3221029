#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "accounts/signin/LocalUserSaveCommand.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/locale/LocaleManager.h"
#include "platform/attribution/AttributionSDKStandIn.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/marketing/MarketingSDKStandIn.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/tracking/AppsFlyerManager.h"
#include "server/tracking/LeanplumManager.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Testing {

// A save of the pending player that answers as a test says: at once or when released, with
// success or failure.
class ScriptedSave : public Lotto::Login::LocalUserSaveCommand {
public:
    struct Script {
        bool succeeds = true;
        bool waits = false;
        int executed = 0;
        std::shared_ptr<ScriptedSave> waiting;
    };
    explicit ScriptedSave(std::shared_ptr<Script> script) : m_Script(std::move(script)) {}
    void Release() {
        auto keep = SharedAs<ScriptedSave>();
        m_Script->waiting.reset();
        WasSuccessful = m_Script->succeeds;
        CompleteCommand();
    }

protected:
    void ExecuteActual() override {
        ++m_Script->executed;
        if (m_Script->waits) {
            m_Script->waiting = SharedAs<ScriptedSave>();
            return;
        }
        WasSuccessful = m_Script->succeeds;
        CompleteCommand();
    }

private:
    std::shared_ptr<Script> m_Script;
};

// A gmt the local game server made for a new guest or e-mail account ("G-LOCAL-" and 16 hex digits).
inline bool IsServerMadeGmt(const std::string& gmt) {
    return gmt.size() == 24 && gmt.rfind("G-LOCAL-", 0) == 0 &&
           gmt.find_first_not_of("0123456789ABCDEF", 8) == std::string::npos;
}

// The local game server's guest answer, for another player id.
inline std::string GuestAnswer(const std::string& gmt) {
    std::ifstream in(std::string(VEXLO_SOURCE_DIR) + "/devserver/fixtures/api/1.0/auth/load-guest-user.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    const std::string fixtureId = "G-LOCAL-GUEST";
    json.replace(json.find(fixtureId), fixtureId.size(), gmt);
    return json;
}

// What the sign-in tests share: the default copy, a scripted save, the machine's events counted,
// and the app context's tracking recorded with a started marketing service on its stand-in.
struct SignInWatch {
    std::shared_ptr<ScriptedSave::Script> save = std::make_shared<ScriptedSave::Script>();
    int successes = 0;
    int failures = 0;
    int refreshes = 0;
    std::optional<TrackingRecorder> tracking;
    std::shared_ptr<Platform::Marketing::MarketingSDKStandIn> marketing;

    void Install() {
        auto app = Lotto::AppContent::Instance();
        tracking.emplace();
        if (!app->LeanplumManager) {
            marketing = Make<Platform::Marketing::MarketingSDKStandIn>();
            Platform::Marketing::MarketingSDK::SetCurrent(marketing);
            app->LeanplumManager = Make<Common::SDK::LeanplumManager>(true);
            app->LeanplumManager->Init("1.0", "app", "key", "device", "", {});
            Engine::Runtime::RunFrames(2, 1.0 / 60.0);
        }
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        auto script = save;
        Lotto::Login::ZombluUserLoginUtil::SaveCommandFactory = [script] {
            return Make<ScriptedSave>(script);
        };
        using M = Lotto::Login::ZombluUserLoginUtil;
        M::OnLoginFlowSuccess.Add([this] { ++successes; });
        M::OnLoginFlowFailure.Add([this] { ++failures; });
        M::OnLoginFlowMainViewRefresh.Add([this] { ++refreshes; });
    }

    // A started attribution service on its stand-in, as on a phone.
    std::shared_ptr<Platform::Attribution::AttributionSDKStandIn> attribution;
    void InstallAttribution() {
        Platform::RuntimePlatform::SetCurrent({Platform::OperatingSystem::Android, false});
        attribution = Make<Platform::Attribution::AttributionSDKStandIn>();
        Platform::Attribution::AttributionSDK::SetCurrent(attribution);
        auto app = Lotto::AppContent::Instance();
        app->AppsFlyerManager = Make<Common::SDK::AppsFlyerManager>(true);
        app->AppsFlyerManager->Init("", "", "dev-key", "com.example.app");
        Engine::Runtime::RunFrames(2, 1.0 / 60.0);
    }
    // What the services received since a mark, in order: for the marketing service a push of the
    // player ("push UGMT=<id>", "-" without one), another attribute call ("SetUserAttributes KEY ...")
    // and "SetUserId <id>"; for the attribution service "SetCustomerUserID <id>".
    struct Pushes {
        size_t marketingFrom, attributionFrom;
    };
    Pushes StartPushes() const { return {marketing->Calls().size(), attribution->Calls().size()}; }
    std::vector<std::string> MarketingSince(const Pushes& from) const {
        std::vector<std::string> out;
        const auto& calls = marketing->Calls();
        for (size_t i = from.marketingFrom; i < calls.size(); ++i) {
            const auto& call = calls[i];
            if (call.method == "SetUserAttributes") {
                std::string line = "SetUserAttributes";
                std::string gmt = "-";
                bool push = false;
                for (const auto& [key, value] : call.table) {
                    line += " " + key;
                    push = push || key == "UCurrentVexloLevel";
                    if (const auto* text = std::get_if<std::string>(&value); text && key == "UGMT")
                        gmt = *text;
                }
                out.push_back(push ? "push UGMT=" + gmt : line);
            } else if (call.method == "SetUserId") {
                out.push_back(call.method + " " + (call.args.empty() ? std::string() : call.args[0]));
            }
        }
        return out;
    }
    std::vector<std::string> AttributionSince(const Pushes& from) const {
        std::vector<std::string> out;
        const auto& calls = attribution->Calls();
        for (size_t i = from.attributionFrom; i < calls.size(); ++i)
            if (calls[i].method == "SetCustomerUserID")
                out.push_back("SetCustomerUserID " +
                              (calls[i].args.empty() ? std::string() : calls[i].args[0]));
        return out;
    }

    // The names of the events tracked to the marketing service, in order.
    std::vector<std::string> Events() const { return tracking->Events(); }
    // The user attributes the marketing service received, one by one in order (text values only).
    std::vector<std::pair<std::string, std::string>> UserAttributes() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& call : marketing->Calls())
            if (call.method == "SetUserAttributes")
                for (const auto& [key, value] : call.table)
                    if (const auto* text = std::get_if<std::string>(&value)) out.emplace_back(key, *text);
        return out;
    }

    static std::vector<const Lotto::AppContent::DialogRequest*> Fatals() {
        std::vector<const Lotto::AppContent::DialogRequest*> out;
        for (const auto& r : Lotto::AppContent::Instance()->DialogRequests())
            if (r.kind == Lotto::AppContent::DialogRequest::Kind::Fatal) out.push_back(&r);
        return out;
    }

    // The sign-in dialogs shown, oldest first.
    static std::vector<const Lotto::AppContent::DialogRequest*> Dialogs() {
        std::vector<const Lotto::AppContent::DialogRequest*> out;
        for (const auto& r : Lotto::AppContent::Instance()->DialogRequests())
            if (r.kind == Lotto::AppContent::DialogRequest::Kind::Generic &&
                r.overrideGroup == "UGUI USER LOGIN")
                out.push_back(&r);
        return out;
    }

    // Runs (with the given frame runner) until the predicate holds, closing each sign-in dialog that
    // comes meanwhile as a player would: its close button, else its first button.
    void RunClosingDialogs(const std::function<void(std::function<bool()>)>& run,
                           const std::function<bool()>& done) {
        size_t handled = Dialogs().size();
        for (;;) {
            run([&] { return done() || Dialogs().size() > handled; });
            // A run that gave up has reported its failure already.
            if (done() || Dialogs().size() <= handled) return;
            auto vo = Dialogs()[handled++]->vo;
            if (vo->ShouldShowCloseBtn && vo->ActionCallbackClose)
                vo->ActionCallbackClose();
            else if (vo->ActionCallbackOne)
                vo->ActionCallbackOne();
        }
    }

    // The names of the steps the log shows as queued or inserted since the last Log::Clear, in order.
    static std::vector<std::string> LoggedLines(const std::string& prefix) {
        std::vector<std::string> out;
        const std::string tag = "[ZombluUserLoginUtil] - " + prefix;
        for (const auto& line : Engine::Log::Lines()) {
            auto at = line.text.find(tag);
            if (at == std::string::npos) continue;
            std::string rest = line.text.substr(at + tag.size());
            rest = rest.substr(0, rest.find("</color>"));
            out.push_back(rest);
        }
        return out;
    }
};

}  // namespace Vexlo::Testing
