/*
 * Builds the table of content groups under a fresh root and compares every group with a
 * written-out list of ids and depths. A second build on the same manager must then be refused
 * without changing the first. The test therefore fails on any change of the table's order, ids or
 * depths until the list is changed with it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentGroupDataVO.h"
#include "framework/content/ContentManager.h"
#include "shell/app/ContentGroupTable.h"

namespace {

using Tarsil::Content::ContentManager;

class ContentGroupTableTest : public Engine::Testing::EngineTest {
protected:
    // The manager is disposed while the engine is still up, since its groups have scene objects.
    void TearDown() override {
        manager->Dispose();
        EngineTest::TearDown();
    }
    std::shared_ptr<ContentManager> manager = Make<ContentManager>();
};

TEST_F(ContentGroupTableTest, CreatesTheTwentyFourLayersOnceEach) {
    // In order of creation, not of depth: -5 comes before -4. Depths need not be unique either, as
    // two groups share -110.
    const std::vector<std::pair<std::string, float>> expected = {
        {"NULL", 10},
        {"UGUI VIEW", 0},
        {"UGUI TUTORIAL", -1},
        {"UGUI NAVBAR", -2},
        {"UGUI MODAL", -5},
        {"UGUI APP LOBBY VICTORY MODAL", -4},
        {"UGUI HUD", -10},
        {"UGUI KENO HUD", -11},
        {"UGUI KENO TIME WASTER HUD", -12},
        {"UGUI DISCLAIMER", -13},
        {"UGUI PROMPT", -15},
        {"UGUI UPPER PROMPT", -20},
        {"UGUI USER LOGIN", -60},
        {"UGUI USER UPPER LOGIN", -65},
        {"UGUI APP MENU", -70},
        {"UGUI ERROR", -99},
        {"UGUI NO CONNECTION ERROR", -85},
        {"UGUI KENO NOTIFICATION", -110},
        {"UGUI FATAL ERROR", -110},
        {"UGUI ANDROID QUIT ERROR", -95},
        {"UGUI LOADER", -98},
        {"UGUI BLOCKER", -100},
        {"UGUI LEANPLUM DIALOG", -101},
        {"UGUI AD SIMULATION", -102},
    };
    auto root = Engine::SceneObject::Create("UI Content");
    Vexlo::Lotto::ContentGroupTable::CreateContentGroups(*manager, root->transform());

    const auto groups = manager->ContentGroups();
    // Fatal on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(groups.size(), expected.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        const auto& [id, depth] = expected[i];
        SCOPED_TRACE(id);
        const auto& vo = groups[i]->GroupDataVO();
        EXPECT_EQ(vo->ID, id);
        EXPECT_EQ(vo->Mode, Tarsil::Content::ContentGroupMode::SINGLE);
        auto t = groups[i]->transform();
        EXPECT_EQ(t->parent(), root->transform());
        // The depth is the local z; x and y stay zero.
        EXPECT_EQ(t->localPosition(), (Engine::Vector3{0, 0, depth}));
        EXPECT_EQ(t->localRotation(), Engine::Quaternion::identity());
        EXPECT_EQ(groups[i]->SceneObject()->name(), "[CG] - " + id);
        EXPECT_NE(groups[i]->GroupMode(), nullptr);
    }

    // NULL is the first id of the table, so the second call already stops there.
    try {
        Vexlo::Lotto::ContentGroupTable::CreateContentGroups(*manager, root->transform());
        ADD_FAILURE() << "a second table was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[Content] - Tried to add existing group with id NULL but it already exists!");
    }
    // The refused call has added no group.
    EXPECT_EQ(manager->ContentGroups().size(), expected.size());
}

}  // namespace
