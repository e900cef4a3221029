/*
 * Describes the lobby as text and finds its tiles by name. Both start from LobbyOnScreen, which
 * yields the live lobby controller or null, and both walk the tiles through ForEachTile, so the
 * printed order is also the search order. Printing only reads the lobby, while FindTile may also
 * scroll the main area to bring its match into view.
 */
#include "app/LobbyLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "app/Output.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/widgets/JackpotCounterComponent.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/screen/ViewAppLobbyContent.h"
#include "lobby/screen/ViewAppLobbyController.h"
#include "lobby/tiles/AppLobbySidebarTile.h"
#include "lobby/tiles/BaseAppLobbyTile.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Run {

using Lotto::AppLobby::BaseAppLobbyTile;
using Lotto::AppLobby::ViewAppLobbyController;

namespace {

// Each link on the way to the lobby can be absent or disposed, and any of these gives null. The
// cast also gives null when the group's active controller is of another type.
std::shared_ptr<ViewAppLobbyController> LobbyOnScreen() {
    if (!Lotto::AppContent::InstanceExists()) return nullptr;
    auto manager = Lotto::AppContent::Instance()->ContentManager;
    if (!manager || manager->IsDisposed()) return nullptr;
    auto group = manager->GetContentGroup(ViewAppLobbyController::CONTENT_GROUP);
    auto lobby =
        group ? std::dynamic_pointer_cast<ViewAppLobbyController>(group->ActiveController()) : nullptr;
    return lobby && !lobby->IsDisposed() ? lobby : nullptr;
}

// The tiles in the order a player reads them: the sidebar top down, then the main area.
template <typename F>
void ForEachTile(const ViewAppLobbyController& lobby, F each) {
    for (const auto& tile : lobby.SpawnedSidebarTiles())
        if (Engine::IsAlive(tile)) each("sidebar", *tile);
    for (const auto& tile : lobby.SpawnedMainAreaTiles())
        if (Engine::IsAlive(tile)) each("main", *tile);
}

// Works byte by byte; taking unsigned char matters because tolower is undefined for negative
// values other than EOF.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Missing data still gives a line: a tile without data or a name reads "(no name)", and an absent
// type or action type reads "?".
std::string TileLine(const char* area, const BaseAppLobbyTile& tile) {
    const auto& data = tile.Data();
    std::string line = fmt::format("  {} {}", area, data && data->Name ? *data->Name : "(no name)");
    if (data) line += fmt::format(" ({}, {})", data->Type.value_or("?"), data->ActionType.value_or("?"));
    if (data && data->Locked) line += " locked";
    // What the tile's overlays say; the art's own "Loading..." is not an overlay.
    // A jackpot still counting up reads as the amount it counts to.
    const auto& counter = tile.JackpotCounter();
    // Stays null without a live counter, so no label matches it below and the counter is not
    // dereferenced.
    auto counting = Engine::IsAlive(counter) ? counter->m_JackpotCounter : nullptr;
    if (auto object = tile.sceneObject())
        for (const auto& label : object->GetComponentsInChildren<Engine::UI::Label>()) {
            // A target of 0 falls through, and the label's own text is used instead.
            if (label == counting && counter->CountingTo() != 0) {
                line += " \"" + Lotto::AppContent::FormatCurrency(counter->CountingTo()) + "\"";
                continue;
            }
            if (!label->text().empty() && label->text() != "Loading...") line += " \"" + label->text() + "\"";
        }
    return line;
}

// Scrolls the main area as a player's swipe would, so that the control sits mid-screen (as near as
// the scroll range allows). A control's screen x moves linearly with the scroll position.
void BringIntoView(const ViewAppLobbyController& lobby, const Engine::SceneObject& control) {
    // A control outside the main area's scroll rect, or a lobby without that rect, leaves the
    // scroll position untouched.
    auto content = lobby.GetContent<Lotto::AppLobby::ViewAppLobbyContent>();
    auto scroll = content ? content->CenterScrollRect : nullptr;
    if (!Engine::IsAlive(scroll) || !control.transform()->IsChildOf(*scroll->sceneObject()->transform()))
        return;
    // Measures the control's screen x at both ends of the scroll range, so the position has to be
    // kept here for the case where measuring fails.
    const float was = scroll->horizontalNormalizedPosition();
    Engine::Vector2 atStart, atEnd;
    scroll->SetHorizontalNormalizedPosition(0);
    const bool a = Engine::UI::EventSystem::ScreenPointOf(control, atStart);
    scroll->SetHorizontalNormalizedPosition(1);
    const bool b = Engine::UI::EventSystem::ScreenPointOf(control, atEnd);
    // Equal x values mean that scrolling does not move the control, and the division below would
    // be by zero.
    if (!a || !b || atStart.x == atEnd.x) {
        scroll->SetHorizontalNormalizedPosition(was);
        return;
    }
    const float middle = static_cast<float>(Engine::Screen::width()) / 2;
    // With a screen 1000 wide and a control at x 1500 at the start and -500 at the end, (500 -
    // 1500) / (-500 - 1500) scrolls to 0.5. A control at 300 at the start gives -0.1, which clamps
    // to 0.
    scroll->SetHorizontalNormalizedPosition(
        std::clamp((middle - atStart.x) / (atEnd.x - atStart.x), 0.0f, 1.0f));
    scroll->StopMovement();
}

}  // namespace

std::string LobbyLine::Describe(const ViewAppLobbyController& lobby) {
    // Stays 0 when there is no app instance or no user data, so the line reads the same as for a
    // player with no tokens.
    uint64_t tokens = 0;
    if (Lotto::AppContent::InstanceExists())
        if (const auto& user = Lotto::AppContent::Instance()->UserData()) tokens = user->TokensDisplay();
    // The counts are the sizes of the spawned lists, while ForEachTile skips tiles that are no
    // longer alive, so fewer tile lines than counted can follow.
    std::string text =
        fmt::format("lobby: {} sidebar tiles, {} main tiles, {} tokens", lobby.SpawnedSidebarTiles().size(),
                    lobby.SpawnedMainAreaTiles().size(), tokens);
    ForEachTile(lobby,
                [&](const char* area, const BaseAppLobbyTile& tile) { text += "\n" + TileLine(area, tile); });
    return text;
}

void LobbyLine::Print() {
    if (auto lobby = LobbyOnScreen()) Say(Describe(*lobby));
}

// Matches the whole name, ignoring case, and returns the tile's button object rather than the
// tile. Null covers no lobby, no match, and a match that cannot be pressed yet, so a caller can
// ask again in a later frame.
std::shared_ptr<Engine::SceneObject> LobbyLine::FindTile(const std::string& name) {
    auto lobby = LobbyOnScreen();
    if (!lobby) return nullptr;
    const std::string wanted = Lower(name);
    std::shared_ptr<Engine::SceneObject> found;
    ForEachTile(*lobby, [&](const char*, const BaseAppLobbyTile& tile) {
        const auto& data = tile.Data();
        // ForEachTile cannot stop early, so the check on found keeps the first match: a sidebar
        // tile wins over a main one of the same name.
        if (found || !data || !data->Name || Lower(*data->Name) != wanted) return;
        // Until the lobby listens to its tiles (after their entrance), a press on one is lost.
        if (tile.OnClick.Count() == 0) return;
        if (Engine::IsAlive(tile.TileButton)) found = tile.TileButton->sceneObject();
    });
    if (!found || !found->activeInHierarchy()) return nullptr;
    // Comes after the active check, so a lookup that fails does not move the lobby.
    BringIntoView(*lobby, *found);
    return found;
}

}  // namespace Vexlo::Run
