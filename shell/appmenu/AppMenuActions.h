#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vexlo::Lotto::AppMenu {

class AppMenuItemVO;

// What the app menu's items open in parts of the app that bring them: the results screens and
// prompts, and the developer menus. Each part registers its call when it starts; a name nobody
// registered opens nothing and logs an error naming it. The keno winners, token leaderboard, keno did-I-win,
// weekly entries, previous live drawings and lotto winners items open the app context's own handlers until
// something registers in their place. The engine's reset forgets every registration and puts those
// six back.
class AppMenuActions {
public:
    AppMenuActions() = delete;

    static constexpr char LOTTO_CHECK_MY_NUMBERS[] = "ShowLottoCheckMyNumbers";
    static constexpr char KENO_DID_I_WIN[] = "KenoDidIWinPrompt";
    static constexpr char PREVIOUS_LIVE_DRAWINGS[] = "PreviousLiveDrawingsPrompt";
    static constexpr char LOTTO_WINNERS[] = "ShowLottoWinnersCommand";
    static constexpr char KENO_WINNERS[] = "KenoWinnersPrompt";
    static constexpr char WEEKLY_ENTRIES[] = "SweepsPrompt";
    static constexpr char TOKEN_LEADERBOARD[] = "TokenLeaderboardPrompt";

    static void Register(const std::string& name, std::function<void()> action);
    static void Run(const std::string& name);

    using ItemList = std::vector<std::shared_ptr<AppMenuItemVO>>;
    // The developer menus, added to the top-level list; and the player's details under the build item.
    static void SetAddAppMenuCheats(std::function<void(ItemList&)> add);
    static void AddAppMenuCheats(ItemList& items);
    static void SetAddUserDetailsToAppMenu(std::function<void(const std::shared_ptr<AppMenuItemVO>&)> add);
    static void AddUserDetailsToAppMenu(const std::shared_ptr<AppMenuItemVO>& parent);
};

}  // namespace Vexlo::Lotto::AppMenu
