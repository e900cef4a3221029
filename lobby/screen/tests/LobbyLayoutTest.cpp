#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/screen/ViewAppLobbyContent.h"
#include "lobby/screen/tests/LobbyTestSupport.h"

namespace {

using namespace LobbyTesting;
using Engine::UI::LayoutRebuilder;
using Engine::UI::RectTransform;

// Every rect transform of the scene, in hierarchy order, with the bits of what places it.
std::string Snapshot() {
    std::string out;
    std::function<void(const Engine::Transform&, const std::string&)> walk = [&](const Engine::Transform& t,
                                                                                 const std::string& path) {
        auto o = t.sceneObject();
        if (!o) return;
        const std::string here = path + "/" + o->name();
        if (auto* r = dynamic_cast<const RectTransform*>(&t)) {
            const Engine::Vector2 values[] = {r->anchorMin(), r->anchorMax(), r->pivot(), r->sizeDelta()};
            const Engine::Vector3 position = r->localPosition();
            std::string bits(sizeof values + sizeof position, '\0');
            std::memcpy(bits.data(), values, sizeof values);
            std::memcpy(bits.data() + sizeof values, &position, sizeof position);
            out += here + (o->activeInHierarchy() ? " on " : " off ") + bits + "\n";
        }
        for (size_t i = 0; i < t.childCount(); ++i)
            walk(*t.GetChild(i), here);
    };
    for (auto& root : Engine::Runtime::RootObjects())
        walk(*root->transform(), "");
    return out;
}

using LobbyLayoutTest = LobbyTest;

// The lobby as a player leaves it and touches it: once the frame's pass has nothing left to lay
// out, a pass over the whole scene changes nothing, after the play-in, a scroll, a text change and
// a tile moved to another parent.
TEST_F(LobbyLayoutTest, ASettledLobbyLaysOutNothingAndAWholePassWouldChangeNothing) {
    auto lobby = ShowLobby();
    ASSERT_TRUE(lobby);
    const auto& content = *lobby->Content();
    auto tile = lobby->SpawnedSidebarTiles().at(0);
    ASSERT_TRUE(tile);
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"the play-in", [] {}},
        {"a scroll", [&] { content.CenterScrollRect->SetHorizontalNormalizedPosition(0.6f); }},
        {"a text change", [&] { content.TopBarWelcomeNameLabel->SetText("A much longer player name"); }},
        {"a re-parenting", [&] { tile->UIRectangle()->SetParent(content.CenterScrollAreaContent, false); }},
    };
    for (const Step& step : steps) {
        step.act();
        int frames = 0;
        do {
            Frames(1);
        } while (LayoutRebuilder::subtreesLaid() > 0 && ++frames < 600);
        EXPECT_EQ(LayoutRebuilder::subtreesLaid(), 0u) << step.name;
        const std::string marked = Snapshot();
        LayoutRebuilder::LayoutAll();
        EXPECT_TRUE(marked == Snapshot()) << step.name;
    }
}

}  // namespace
