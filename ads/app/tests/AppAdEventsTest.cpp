#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/framework/AdNetworkVO.h"
#include "ads/framework/AdWaterfallVO.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/WaterfallHandle.h"
#include "ads/framework/tests/ScriptedAdHandle.h"
#include "engine/testing/EngineTest.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/context/AppContent.h"

namespace {

using AdTesting::ScriptedNetwork;
using Tarsil::Ads::Data::AdNetworkVO;
using Tarsil::Ads::Data::AdType;
using Tarsil::Ads::Data::AdWaterfallVO;
using Vexlo::Lotto::AppContent;
using T = Vexlo::Lotto::Data::TrackingConstants;

class AppAdEventsTest : public Engine::Testing::EngineTest {};

// The app context hears the controller it made in Init. Ads of the app come through waterfalls,
// whose events carry the waterfall's key rather than a network's name: a shown ad sends the
// catch-all event only. A network's own handle is tracked by its network.
TEST_F(AppAdEventsTest, WaterfallAdsAreTrackedOnlyByTheCatchAllEvent) {
    auto app = AppContent::Instance();
    app->Init();
    Vexlo::Testing::TrackingRecorder tracking;
    const auto controller = app->AdsController();
    ASSERT_NE(controller, nullptr);
    auto mopub = Make<ScriptedNetwork>("mopub");
    controller->AddNetwork(mopub);

    auto waterfall = controller->GetWaterfallHandle(Make<AdWaterfallVO>(
        "PostRollLotto", AdWaterfallVO::NetworkList{Make<AdNetworkVO>("mopub", "id")}, AdType::Interstitial));
    waterfall->Show();
    mopub->handles[0]->FinishLoad(true);
    EXPECT_TRUE(app->WasAwayForAd());
    mopub->handles[0]->FinishShow(true);
    EXPECT_EQ(tracking.Events(), std::vector<std::string>{T::CATCHALL_AD_DISPLAYED});

    tracking.Clear();
    auto single = controller->GetAdHandle("mopub", "PostRollLotto");
    single->Show();
    mopub->handles[1]->FinishLoad(true);
    mopub->handles[1]->FinishShow(false);
    EXPECT_EQ(tracking.Events(), (std::vector<std::string>{T::MOPUB_VIDEO_START, T::MOPUB_VIDEO_ERROR}));

    app->Dispose();
    EXPECT_TRUE(controller->IsDisposed());
    EXPECT_TRUE(mopub->IsDisposed());
    EXPECT_EQ(controller->OnAdShowSuccess.Count(), 0u);
}

}  // namespace
