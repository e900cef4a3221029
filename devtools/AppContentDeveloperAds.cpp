// The app context's ad tests: the developer menu's five ad sections.
#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/app/LoadAdHandleCommand.h"
#include "ads/app/LottoAdNetworkVO.h"
#include "ads/app/LottoAdVO.h"
#include "ads/app/ShowAdHandleCommand.h"
#include "ads/app/ShowRewardedAdHandleCommand.h"
#include "ads/framework/AdNetworkVO.h"
#include "ads/framework/AdUnitVO.h"
#include "ads/framework/AdWaterfallVO.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/IAdHandle.h"
#include "ads/framework/WaterfallHandle.h"
#include "engine/core/Log.h"
#include "framework/command/ICommand.h"
#include "framework/core/Settings.h"
#include "framework/core/UpdateHandle.h"
#include "path/load/RewardedAdVO.h"
#include "server/data/AppDataVO.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

namespace {

using AppMenu::AppMenuItemVO;
using Tarsil::Ads::Data::AdType;

// Settings keys of the rewarded test. Each read passes its own fallback, so the test also runs
// with neither key set.
constexpr char SETTING_REWARDED_TEST_AD_UNIT[] = "DevTools.MOPUB_REWARDED_TEST_AD_UNIT";
constexpr char SETTING_REWARDED_TEST_AD_KEY[] = "DevTools.REWARDED_TEST_AD_KEY";

std::string Lower(std::string text) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF, which a signed char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A placement of a lotto or keno path.
bool IsPathPlacement(const std::string& name) {
    // Matches anywhere in the name and in any case, so "Main_LottoPath_2" counts as a path
    // placement.
    const std::string lower = Lower(name);
    return lower.find("lottopath") != std::string::npos || lower.find("kenopath") != std::string::npos;
}

}  // namespace

// Turns a placement from the app data into the form the ads controller takes, keeping the order of
// its networks. Null entries are left out, so the resulting list may be shorter or even empty.
std::shared_ptr<Tarsil::Ads::Data::AdWaterfallVO> AppContent::GetWaterfallVO(
    const Ads::Data::LottoAdVO& placement) {
    Tarsil::Ads::Data::AdWaterfallVO::NetworkList networks;
    for (const auto& network : placement.Networks())
        if (network)
            networks.push_back(Make<Tarsil::Ads::Data::AdNetworkVO>(network->Name(), network->AdUnitId()));
    return Make<Tarsil::Ads::Data::AdWaterfallVO>(placement.Name(), std::move(networks), placement.AdType());
}

// Shared by the load and the show tests. The listener is added before Execute, so a command that
// completes inside Execute is still heard; callers put the loader up beforehand, as the completion
// is what takes it down.
void AppContent::RunAdTestCommand(const std::shared_ptr<Tarsil::Command::ICommand>& command) {
    command->OnComplete().Add(this, &AppContent::HandleShowAdHandleCommand);
    command->Execute();
}

void AppContent::HandleShowAdHandleCommand() {
    // The loader stays up for one more second after the command has completed.
    if (m_UpdateHandle)
        m_UpdateHandle->CallLaterSeconds(1.0f, Engine::Bound(this, [this] { HideViewLottoLoader(); }));
}

void AppContent::AddLoadAdPlacementCheats(MenuItemList& items) {
    if (!AppData) return;
    for (const auto& placement : AppData->Ads()) {
        if (!placement || !IsPathPlacement(placement->Name())) continue;
        // The row keeps its own shared pointer to the placement, so it stays usable if AppData is
        // replaced after the menu is built. The waterfall and its handle are made at the tap, not
        // with the row.
        items.push_back(AppMenuItemVO::Create(
            placement->Name(), AppMenuItemVO::PREFAB_CHILD,
            Engine::Bound(this, [this, placement](const std::shared_ptr<AppMenuItemVO>&) {
                ShowViewLottoLoader();
                auto handle = AdsController()->GetWaterfallHandle(GetWaterfallVO(*placement));
                RunAdTestCommand(Make<LoadAdHandleCommand>(handle, 0.0f));
            })));
    }
}

// Applies the same filter and order as the load section, so a placement listed there appears here
// too; the tap runs the show command instead of the load command.
void AppContent::AddAdPlacementCheats(MenuItemList& items) {
    if (!AppData) return;
    for (const auto& placement : AppData->Ads()) {
        if (!placement || !IsPathPlacement(placement->Name())) continue;
        items.push_back(AppMenuItemVO::Create(
            placement->Name(), AppMenuItemVO::PREFAB_CHILD,
            Engine::Bound(this, [this, placement](const std::shared_ptr<AppMenuItemVO>&) {
                ShowViewLottoLoader();
                auto handle = AdsController()->GetWaterfallHandle(GetWaterfallVO(*placement));
                RunAdTestCommand(Make<ShowAdHandleCommand>(handle, false));
            })));
    }
}

void AppContent::ShowAdTestHandle(const std::string& networkKey, const std::string& adUnitName) {
    ShowViewLottoLoader();
    RunAdTestCommand(Make<ShowAdHandleCommand>(AdsController()->GetAdHandle(networkKey, adUnitName), false));
}

// Rows are labelled with the ad unit id, but a tap looks the handle up by placement name. With
// units A and B both on id 7, the list gets one row, "7", and it shows A.
void AppContent::AddAdsForNetwork(MenuItemList& items, const std::string& networkKey) {
    if (!AppData) return;
    std::set<std::string> seen;
    for (const auto& unit : AppData->GetAdsForNetwork(networkKey)) {
        // The first placement of an id names the handle.
        if (!unit || !seen.insert(unit->AdUnitId()).second) continue;
        const std::string name = unit->Name();
        items.push_back(AppMenuItemVO::Create(
            unit->AdUnitId(), AppMenuItemVO::PREFAB_CHILD,
            Engine::Bound(this, [this, networkKey, name](const std::shared_ptr<AppMenuItemVO>&) {
                ShowAdTestHandle(networkKey, name);
            })));
    }
}

// The units come from the caller, so these rows need no AppData. They are labelled by name, and
// repeated ids are kept, unlike in AddAdsForNetwork.
void AppContent::AddNetworkTestPlacements(
    const std::string& networkKey, const std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>>& units,
    MenuItemList& items) {
    for (const auto& unit : units) {
        if (!unit) continue;
        const std::string name = unit->Name();
        items.push_back(AppMenuItemVO::Create(
            name, AppMenuItemVO::PREFAB_CHILD,
            Engine::Bound(this, [this, networkKey, name](const std::shared_ptr<AppMenuItemVO>&) {
                ShowAdTestHandle(networkKey, name);
            })));
    }
}

namespace {
// The rewarded test's failure handler, beside the ad-event handler of the same name.
constexpr void (AppContent::*TEST_LOAD_FAILURE)(Engine::Object*,
                                                const Engine::EventArgs&) = &AppContent::HandleAdLoadFailure;
}  // namespace

// Loads a waterfall of one network, then shows it as a rewarded ad. The steps are chained by the
// handle's own load events and not by the load command's completion: HandleAdLoadSuccess goes on
// to the show, HandleAdLoadFailure ends the test.
void AppContent::TestRewardedVideo() {
    ShowViewLottoLoader();
    Tarsil::Ads::Data::AdWaterfallVO::NetworkList networks{Make<Tarsil::Ads::Data::AdNetworkVO>(
        "mopub",
        Tarsil::Core::Settings::Get(SETTING_REWARDED_TEST_AD_UNIT, "0123456789abcdef0123456789abcdef"))};
    auto handle = AdsController()->GetWaterfallHandle(
        Make<Tarsil::Ads::Data::AdWaterfallVO>("rewarded_1", std::move(networks), AdType::Rewarded));
    // Both listeners are in place before the load starts, and whichever event arrives removes
    // both, so a later load on the same handle does not run this test's handlers again.
    handle->OnLoadSuccess().Add(this, &AppContent::HandleAdLoadSuccess);
    handle->OnLoadFailure().Add(this, TEST_LOAD_FAILURE);
    // The load command holds the handle until its load has ended; the rewarded show then holds it.
    Make<LoadAdHandleCommand>(handle, 0.0f)->Execute();
}

namespace {
// The rewarded test's handle, from the sender of its load events; its listeners are cut either way.
std::shared_ptr<Tarsil::Ads::Handle::WaterfallHandle> UnhookTestHandle(Engine::Object* sender,
                                                                       AppContent* app) {
    auto handle = sender ? sender->SharedAs<Tarsil::Ads::Handle::WaterfallHandle>() : nullptr;
    // With no sender, or one that yields no waterfall handle, there is nothing to unhook and the
    // caller gets null.
    if (!handle) return nullptr;
    handle->OnLoadSuccess().Remove(app, &AppContent::HandleAdLoadSuccess);
    handle->OnLoadFailure().Remove(app, TEST_LOAD_FAILURE);
    return handle;
}
}  // namespace

void AppContent::HandleAdLoadSuccess(Engine::Object* sender, const Engine::EventArgs&) {
    // Unhooked before the show begins. Without a handle the test ends here and the loader comes
    // down; otherwise the loader stays up until the show command completes.
    auto loaded = UnhookTestHandle(sender, this);
    if (!loaded) {
        HideViewLottoLoader();
        return;
    }
    // The offer carries the same placement name as the waterfall built in TestRewardedVideo.
    auto offer = Make<Data::RewardedAdVO>(
        std::string("rewarded_1"),
        Tarsil::Core::Settings::Get(SETTING_REWARDED_TEST_AD_KEY, "vexlotestadkey001"), 1200);
    auto command = Make<ShowRewardedAdHandleCommand>(loaded, offer, false, "landscape");
    command->OnComplete().Add(this, &AppContent::HandleShowAdComplete);
    command->Execute();
}

void AppContent::HandleAdLoadFailure(Engine::Object* sender, const Engine::EventArgs&) {
    // The result is ignored on purpose of the next step: the loader has to come down whether or
    // not a handle was found.
    UnhookTestHandle(sender, this);
    HideViewLottoLoader();
}

// Hides the loader at once, without the one second delay of HandleShowAdHandleCommand.
void AppContent::HandleShowAdComplete() {
    HideViewLottoLoader();
}

}  // namespace Vexlo::Lotto
