/*
 * Keeps a table of named actions and two optional menu hooks, so menu items can open screens
 * without depending on the parts that bring them. Parts fill it through Register and the Set
 * methods, and the menu calls in through Run and the Add methods. The table has no locking of its
 * own.
 */
#include "shell/appmenu/AppMenuActions.h"

#include <map>
#include <utility>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppMenu {

namespace {

// Everything registered sits in this one struct, so a single assignment resets it as a whole.
struct Registered {
    std::map<std::string, std::function<void()>> actions;
    std::function<void(AppMenuActions::ItemList&)> addCheats;
    std::function<void(const std::shared_ptr<AppMenuItemVO>&)> addUserDetails;
};

// The items whose screens the app context opens itself.
Registered Defaults() {
    // The app context is looked up when an action runs, not here, so the table can be built before
    // the context exists; without one the action does nothing.
    Registered calls;
    calls.actions[AppMenuActions::KENO_WINNERS] = [] {
        if (AppContent::InstanceExists()) AppContent::Instance()->HandleKenoWinners();
    };
    calls.actions[AppMenuActions::TOKEN_LEADERBOARD] = [] {
        if (AppContent::InstanceExists()) AppContent::Instance()->HandleKenoTokenLeaderboard();
    };
    calls.actions[AppMenuActions::KENO_DID_I_WIN] = [] {
        if (AppContent::InstanceExists()) AppContent::Instance()->HandleKenoDidIWin();
    };
    calls.actions[AppMenuActions::LOTTO_WINNERS] = [] {
        if (AppContent::InstanceExists()) AppContent::Instance()->HandleLottoWinners();
    };
    calls.actions[AppMenuActions::WEEKLY_ENTRIES] = [] {
        if (AppContent::InstanceExists()) AppContent::Instance()->HandleKenoWeeklyEntries();
    };
    calls.actions[AppMenuActions::PREVIOUS_LIVE_DRAWINGS] = [] {
        if (AppContent::InstanceExists()) AppContent::Instance()->HandleKenoPreviousLiveDrawings();
    };
    return calls;
}

Registered& Calls() {
    // Built on first use, so a part may register even while other static objects are still being
    // initialised.
    static Registered calls = Defaults();
    return calls;
}
const Engine::OnEngineReset s_Reset{[] { Calls() = Defaults(); }};

}  // namespace

void AppMenuActions::Register(const std::string& name, std::function<void()> action) {
    // A later registration under the same name replaces the earlier one, defaults included. An
    // empty function is stored too, but Run treats it as unregistered.
    Calls().actions[name] = std::move(action);
}

void AppMenuActions::Run(const std::string& name) {
    auto it = Calls().actions.find(name);
    if (it == Calls().actions.end() || !it->second) {
        // Every item's part registers at start-up: a name nobody registered is a wiring fault.
        Engine::Log::Error("[AppMenu] - no action is registered for " + name);
        return;
    }
    // A copy: the action may register again.
    auto action = it->second;
    action();
}

void AppMenuActions::SetAddAppMenuCheats(std::function<void(ItemList&)> add) {
    Calls().addCheats = std::move(add);
}

void AppMenuActions::AddAppMenuCheats(ItemList& items) {
    // Copied before the call, so the hook may replace itself while running. Unlike a missing
    // action, a missing hook is not logged.
    if (auto add = Calls().addCheats) add(items);
}

void AppMenuActions::SetAddUserDetailsToAppMenu(
    std::function<void(const std::shared_ptr<AppMenuItemVO>&)> add) {
    Calls().addUserDetails = std::move(add);
}

void AppMenuActions::AddUserDetailsToAppMenu(const std::shared_ptr<AppMenuItemVO>& parent) {
    if (auto add = Calls().addUserDetails) add(parent);
}

}  // namespace Vexlo::Lotto::AppMenu
