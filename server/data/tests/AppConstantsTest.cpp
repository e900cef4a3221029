/*
 * Guards relations between constants that a single edit could break unnoticed. The first test
 * walks the screen layers in order and compares each depth with its neighbour; the second expands
 * the tracking event templates with a sample name and compares the finished event names. Neither
 * needs the engine fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/locale/StringContextualizer.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UIConstants.h"

using Vexlo::Lotto::Data::TrackingConstants;
using Vexlo::Lotto::Data::UIConstants;

TEST(UIConstantsTest, EachLayerSitsNearerTheCameraThanTheOnesBeforeIt) {
    using C = UIConstants;
    // The order of the rows is what is being tested, from the farthest layer to the nearest. A new
    // layer belongs at the row where its depth falls, not at the end.
    const std::vector<std::pair<std::string, float>> layers = {
        {C::LAYER_NULL, C::DEPTH_NULL},
        {C::LAYER_UGUI_VIEW, C::DEPTH_UGUI_VIEW},
        {C::LAYER_UGUI_TUTORIAL, C::DEPTH_UGUI_TUTORIAL},
        {C::LAYER_UGUI_NAVBAR, C::DEPTH_UGUI_NAVBAR},
        {C::LAYER_UGUI_APP_LOBBY_VICTORY_MODAL, C::DEPTH_UGUI_APP_LOBBY_VICTORY_MODAL},
        {C::LAYER_UGUI_MODAL, C::DEPTH_UGUI_MODAL},
        {C::LAYER_UGUI_HUD, C::DEPTH_UGUI_HUD},
        {C::LAYER_UGUI_KENO_HUD, C::DEPTH_UGUI_KENO_HUD},
        {C::LAYER_UGUI_KENO_TIME_WASTER_HUD, C::DEPTH_UGUI_KENO_TIME_WASTER_HUD},
        {C::LAYER_UGUI_DISCLAIMER, C::DEPTH_UGUI_DISCLAIMER},
        {C::LAYER_UGUI_PROMPT, C::DEPTH_UGUI_PROMPT},
        {C::LAYER_UGUI_UPPER_PROMPT, C::DEPTH_UGUI_UPPER_PROMPT},
        {C::LAYER_UGUI_USER_LOGIN, C::DEPTH_UGUI_USER_LOGIN},
        {C::LAYER_UGUI_USER_UPPER_LOGIN, C::DEPTH_UGUI_USER_UPPER_LOGIN},
        {C::LAYER_UGUI_APP_MENU, C::DEPTH_UGUI_APP_MENU},
        {C::LAYER_UGUI_KENO_NOTIFICATION, C::DEPTH_UGUI_KENO_NOTIFICATION},
        {C::LAYER_UGUI_NO_CONNECTION_ERROR, C::DEPTH_UGUI_NO_CONNECTION_ERROR},
        {C::LAYER_UGUI_ANDROID_QUIT_ERROR, C::DEPTH_UGUI_ANDROID_QUIT_ERROR},
        {C::LAYER_UGUI_LOADER, C::DEPTH_UGUI_LOADER},
        {C::LAYER_UGUI_ERROR, C::DEPTH_UGUI_ERROR},
        {C::LAYER_UGUI_BLOCKER, C::DEPTH_UGUI_BLOCKER},
        {C::LAYER_UGUI_LEANPLUM_DIALOG, C::DEPTH_UGUI_LEANPLUM_DIALOG},
        {C::LAYER_UGUI_AD_SIMULATION, C::DEPTH_UGUI_AD_SIMULATION},
        {C::LAYER_UGUI_FATAL_ERROR, C::DEPTH_UGUI_FATAL_ERROR},
    };
    // Only the farthest depth has to be above zero; the nearer ones may reach zero or go below it.
    EXPECT_GT(C::DEPTH_NULL, 0.0f);
    // Starts at 1 because each row is compared with the one before it. As the comparison is
    // strict, passing also means that no two layers in the list share a depth.
    for (std::size_t i = 1; i < layers.size(); ++i) {
        EXPECT_LT(layers[i].second, layers[i - 1].second) << layers[i].first;
        EXPECT_NE(layers[i].first, layers[i - 1].first);
    }
}

TEST(TrackingConstantsTest, EventTemplatesTakeTheTrackingName) {
    // The lookup key is the placeholder without its braces.
    const Tarsil::Util::StringContextualizer::LookupTable name = {{"TRACKING_NAME", "DAILY_CARDS"}};
    using T = TrackingConstants;
    // The table above relies on this spelling. If it changed, ASSERT would stop here instead of
    // letting six expansions fail one after another.
    ASSERT_EQ(std::string(T::TOKEN_TRACKING_NAME), "{TRACKING_NAME}");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {T::MAINMENU_TILE_CLICK, "MAINMENU_TILE_CLICK_DAILY_CARDS"},
        {T::TILE_COMPLETE_EVENT, "TILE_COMPLETED_DAILY_CARDS"},
        {T::LOTTO_GAMEPLAY_START, "Gameplay_DAILY_CARDS_Start"},
        {T::LOTTO_GAMEPLAY_SUBMIT_SUCCESS, "Gameplay_DAILY_CARDS_Submit_success"},
        {T::LOTTO_GAMEPLAY_SUBMIT_FAIL, "Gameplay_DAILY_CARDS_Submit_fail"},
        {T::LOTTO_GAMEPLAY_SWEEPS_ENTERED, "Gameplay_DAILY_CARDS_Sweeps_entered"},
    };
    for (const auto& [event, expected] : cases) {
        // The placeholder may stand at the end of a template or in the middle, and the text around
        // it must come through unchanged.
        EXPECT_EQ(Tarsil::Util::StringContextualizer::ParseVars(event, name), expected);
    }
    // Compares vectors, so the order of the two names counts too.
    EXPECT_EQ(T::SDK_LOTTO_AF_SET, (std::vector<std::string>{"sdk_leanplum", "sdk_appsflyer"}));
}
