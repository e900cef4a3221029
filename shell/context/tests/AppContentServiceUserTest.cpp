#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "platform/attribution/AttributionSDKStandIn.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/marketing/MarketingSDKStandIn.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/AppsFlyerManager.h"
#include "server/tracking/LeanplumManager.h"
#include "shell/context/AppContent.h"

namespace {

using Platform::Attribution::AttributionSDKStandIn;
using Platform::Marketing::MarketingSDKStandIn;
using Vexlo::Lotto::AppContent;

// The app context with started marketing and attribution services on their stand-ins.
class AppContentServiceUserTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::RuntimePlatform::SetCurrent({Platform::OperatingSystem::Android, false});
        marketing = Make<MarketingSDKStandIn>();
        Platform::Marketing::MarketingSDK::SetCurrent(marketing);
        attribution = Make<AttributionSDKStandIn>();
        Platform::Attribution::AttributionSDK::SetCurrent(attribution);
        auto app = AppContent::Instance();
        app->LeanplumManager = Make<Vexlo::Common::SDK::LeanplumManager>(true);
        app->LeanplumManager->Init("1.0", "app", "key", "device", "", {});
        app->AppsFlyerManager = Make<Vexlo::Common::SDK::AppsFlyerManager>(true);
        app->AppsFlyerManager->Init("", "", "dev-key", "com.example.app");
        Frames(2);
    }

    static std::string Text(const Platform::ServiceValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        // The mark keeps the number 7 apart from the text "7", so a level sent as text would fail
        // the comparison.
        if (const auto* number = std::get_if<int64_t>(&value)) return "#" + std::to_string(*number);
        return "?";
    }
    // The attributes of the one attribute call, as "key=value" ("#" before numbers).
    std::vector<std::string> Attributes() const {
        // Entries keep their sending order, and a second SetUserAttributes call would be appended
        // to the first, so a doubled update shows up as a longer list.
        std::vector<std::string> out;
        for (const auto& call : marketing->Calls())
            if (call.method == "SetUserAttributes")
                for (const auto& [key, value] : call.table)
                    out.push_back(key + "=" + Text(value));
        return out;
    }
    // Joins the arguments of all calls with this name into one list. A call with one empty
    // argument still gives one entry, so an empty result does rule out such a call.
    std::vector<std::string> ArgsOf(const std::string& method) const {
        std::vector<std::string> out;
        for (const auto& call : marketing->Calls())
            if (call.method == method) out.insert(out.end(), call.args.begin(), call.args.end());
        return out;
    }

    std::shared_ptr<MarketingSDKStandIn> marketing;
    std::shared_ptr<AttributionSDKStandIn> attribution;
};

}  // namespace

TEST_F(AppContentServiceUserTest, ThePlayerGoesToTheServicesWithoutAnyEmailAddress) {
    struct Case {
        const char* name;
        int32_t savedType;
        const char* gmt;
        const char* oat;
        // Sent joined with a comma and a space: {"A", "B"} becomes "A, B", and an empty list
        // becomes an empty text.
        std::vector<std::string> segments;
        // Listed in sending order. An empty OAT leaves UOAT out altogether, while empty segments
        // are still sent as "UCurrentSegments=".
        std::vector<std::string> attributes;
        // The marketing service is given the OAT as its user id and the attribution service the
        // GMT. A GMT in the form of an e-mail address goes out as "[Value Removed]" in both places
        // where it is used.
        std::string userId, attributionId;
    };
    const std::vector<Case> cases = {
        {"gold player",
         1,
         "G-9",
         "O-9",
         {"A", "B"},
         {"UFirstName=Sam", "UGMT=G-9", "UOAT=O-9", "UCity=Springfield", "UState=IL", "UCurrentVexloLevel=#7",
          "UCurrentSegments=A, B"},
         "O-9",
         "G-9"},
        {"silver player with e-mail ids",
         2,
         "sam@example.com",
         "",
         {},
         {"UFirstName=Friend", "UGMT=[Value Removed]", "UCity=Springfield", "UState=IL",
          "UCurrentVexloLevel=#7", "UCurrentSegments="},
         "",
         "[Value Removed]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        marketing = Make<MarketingSDKStandIn>();
        Platform::Marketing::MarketingSDK::SetCurrent(marketing);
        attribution = Make<AttributionSDKStandIn>();
        Platform::Attribution::AttributionSDK::SetCurrent(attribution);
        auto app = AppContent::Instance();
        auto saved = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // The saved name is the same in both cases, yet the second player goes out as "Friend" and
        // not as "Sam".
        saved->SetFullName("Sam Player");
        saved->UserType = c.savedType;
        app->PendingLocalLoadUserData = saved;
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
        user->SetGMT(c.gmt);
        user->SetOAT(c.oat);
        user->SetCity("Springfield");
        user->SetState("IL");
        user->SetLevel(7);
        user->CurrentSegments = c.segments;
        app->SetUserData(user);
        // Drops what the set-up above may have logged, so the search below judges the two updates
        // alone.
        Engine::Log::Clear();

        app->UpdateLeanplumUser();
        app->UpdateAppsFlyerUser();
        EXPECT_EQ(Attributes(), c.attributes);
        if (c.userId.empty()) {
            EXPECT_TRUE(ArgsOf("SetUserId").empty()) << "the manager sends no empty id";
        } else {
            EXPECT_EQ(ArgsOf("SetUserId"), std::vector<std::string>{c.userId});
        }
        // Exactly one call: the id is set once and nothing else reaches the attribution service.
        ASSERT_EQ(attribution->Calls().size(), 1u);
        EXPECT_EQ(attribution->Calls()[0],
                  (AttributionSDKStandIn::Call{"SetCustomerUserID", {c.attributionId}}));
        for (const char* secret : {"G-9", "O-9", "sam@example.com", "Springfield"})
            EXPECT_FALSE(Engine::Log::Contains(secret)) << secret;
    }
}

TEST_F(AppContentServiceUserTest, WithoutAPlayerOrAServiceNothingIsSent) {
    auto app = AppContent::Instance();
    // Init has not run, so the context has no user and both updates must return without sending.
    app->UpdateLeanplumUser();
    app->UpdateAppsFlyerUser();
    EXPECT_TRUE(Attributes().empty());
    const auto methods = attribution->MethodNames();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "SetCustomerUserID"), 0);
    // Now the other half: there is a player, but both service pointers are null.
    app->SetUserData(Make<Vexlo::Lotto::Data::UserDataVO>(false));
    app->LeanplumManager.reset();
    app->AppsFlyerManager->Dispose();
    app->AppsFlyerManager.reset();
    app->UpdateLeanplumUser();
    app->UpdateAppsFlyerUser();
    EXPECT_TRUE(Attributes().empty());
}
