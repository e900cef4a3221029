/*
 * Defines the screen layers as a table of ids and depths and creates a content group from each
 * row. The creation loop takes everything that differs between groups from the table, so a new
 * layer needs just a new row, and the order of the rows is the order of creation. The parent and
 * the SINGLE mode are the same for each group.
 */
#include "shell/app/ContentGroupTable.h"

#include "framework/content/ContentGroupDataVO.h"
#include "framework/content/ContentManager.h"
#include "server/data/UIConstants.h"

namespace Vexlo::Lotto {

using C = Data::UIConstants;

// The list is built on the first call and then kept for the life of the process, so callers may
// hold the returned reference.
const std::vector<ContentGroupTable::Entry>& ContentGroupTable::Groups() {
    // The keno notifications share the fatal error's depth, above the layer constant's.
    static const std::vector<Entry> groups = {
        {C::LAYER_NULL, C::DEPTH_NULL},
        {C::LAYER_UGUI_VIEW, C::DEPTH_UGUI_VIEW},
        {C::LAYER_UGUI_TUTORIAL, C::DEPTH_UGUI_TUTORIAL},
        {C::LAYER_UGUI_NAVBAR, C::DEPTH_UGUI_NAVBAR},
        {C::LAYER_UGUI_MODAL, C::DEPTH_UGUI_MODAL},
        {C::LAYER_UGUI_APP_LOBBY_VICTORY_MODAL, C::DEPTH_UGUI_APP_LOBBY_VICTORY_MODAL},
        {C::LAYER_UGUI_HUD, C::DEPTH_UGUI_HUD},
        {C::LAYER_UGUI_KENO_HUD, C::DEPTH_UGUI_KENO_HUD},
        {C::LAYER_UGUI_KENO_TIME_WASTER_HUD, C::DEPTH_UGUI_KENO_TIME_WASTER_HUD},
        {C::LAYER_UGUI_DISCLAIMER, C::DEPTH_UGUI_DISCLAIMER},
        {C::LAYER_UGUI_PROMPT, C::DEPTH_UGUI_PROMPT},
        {C::LAYER_UGUI_UPPER_PROMPT, C::DEPTH_UGUI_UPPER_PROMPT},
        {C::LAYER_UGUI_USER_LOGIN, C::DEPTH_UGUI_USER_LOGIN},
        {C::LAYER_UGUI_USER_UPPER_LOGIN, C::DEPTH_UGUI_USER_UPPER_LOGIN},
        {C::LAYER_UGUI_APP_MENU, C::DEPTH_UGUI_APP_MENU},
        {C::LAYER_UGUI_ERROR, C::DEPTH_UGUI_ERROR},
        {C::LAYER_UGUI_NO_CONNECTION_ERROR, C::DEPTH_UGUI_NO_CONNECTION_ERROR},
        {C::LAYER_UGUI_KENO_NOTIFICATION, -110.0f},
        {C::LAYER_UGUI_FATAL_ERROR, C::DEPTH_UGUI_FATAL_ERROR},
        {C::LAYER_UGUI_ANDROID_QUIT_ERROR, C::DEPTH_UGUI_ANDROID_QUIT_ERROR},
        {C::LAYER_UGUI_LOADER, C::DEPTH_UGUI_LOADER},
        {C::LAYER_UGUI_BLOCKER, C::DEPTH_UGUI_BLOCKER},
        {C::LAYER_UGUI_LEANPLUM_DIALOG, C::DEPTH_UGUI_LEANPLUM_DIALOG},
        {C::LAYER_UGUI_AD_SIMULATION, C::DEPTH_UGUI_AD_SIMULATION},
    };
    return groups;
}

void ContentGroupTable::CreateContentGroups(Tarsil::Content::ContentManager& manager,
                                            const std::shared_ptr<Engine::Transform>& parent) {
    // An exception for an id already in use leaves the loop at that row: the groups before it stay
    // created, and the later ones are not made.
    for (const auto& entry : Groups()) {
        // Depth is the z coordinate, with x and y at zero; the keno notification row, for example,
        // puts its group at (0, 0, -110).
        manager.CreateNewContentGroup(Tarsil::Content::ContentGroupDataVO::Create(
            entry.id, Tarsil::Content::ContentGroupMode::SINGLE, parent, Engine::Vector3{0, 0, entry.depth}));
    }
}

}  // namespace Vexlo::Lotto
