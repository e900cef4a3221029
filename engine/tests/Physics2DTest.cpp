/*
 * Builds circles and boxes in a scene, moves them by setting their transforms, and checks which
 * contacts are reported as frames are stepped. Contact callbacks land in a log component on the
 * object under test, and the tests read that log or the count of touching pairs after stepping.
 * The shape table instead asks for the overlap directly, without stepping a frame. The last two
 * tests share the fixture but check render texture creation and material properties.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

// Notes every contact its object hears.
struct ContactLog : Component, IContact2DHandler {
    struct Entry {
        bool start;
        std::string other;
        std::vector<Vector2> contacts;
        Vector3 otherBody;
    };
    std::vector<Entry> entries;
    void OnContactStart2D(const Collision2D& c) override {
        // Name, points and position are copied out here, so an entry can still be read after the
        // other object has moved or been destroyed.
        entries.push_back({true, c.otherCollider->sceneObject()->name(), c.contacts, c.otherBodyPosition});
    }
    void OnContactEnd2D(const Collision2D& c) override {
        // The other collider may be gone already (destroyed while touching).
        entries.push_back({false, c.otherCollider ? c.otherCollider->sceneObject()->name() : "", c.contacts,
                           c.otherBodyPosition});
    }
};

class Physics2DTest : public Testing::EngineTest {
protected:
    // The radius of 5 is what the expected distances build on: a ball touches a face once its
    // centre is within 5 of it.
    std::shared_ptr<SceneObject> Ball(Vector3 at) {
        auto ball = SceneObject::Create("Ball");
        ball->transform()->SetPosition(at);
        ball->AddComponent<CircleCollider2D>()->SetRadius(5);
        ball->AddComponent<Rigidbody2D>();
        return ball;
    }
    // The size is the full extent, centred on position plus offset: width 20 at x = 100 covers 90
    // to 110. A box gets no Rigidbody2D, so in a ball and box pair only the ball has one.
    std::shared_ptr<SceneObject> Box(const char* name, Vector3 at, Vector2 size, Vector2 offset = {}) {
        auto box = SceneObject::Create(name);
        box->transform()->SetPosition(at);
        auto c = box->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetOffset(offset);
        return box;
    }
};

TEST_F(Physics2DTest, ABodyMovingThroughABoxStartsOnceAndEndsOnceWithThePointOnTheBoxAndTheBallsPosition) {
    auto wall = Box("Wall", {100, 0, 0}, {20, 100});
    auto heard = wall->AddComponent<ContactLog>();
    auto ball = Ball({0, 0, 0});
    auto ballHeard = ball->AddComponent<ContactLog>();
    // At 50 the ball reaches only 55. At 86 it reaches 91, past the face at 90, so the contact
    // starts. At 95 and 100 it is still inside and must add no entry. At 130 its near edge is 125,
    // beyond 110, so the contact ends.
    for (float x : {50.0f, 86.0f, 95.0f, 100.0f, 130.0f}) {
        ball->transform()->SetPosition({x, 0, 0});
        Frames(1);
    }
    ASSERT_EQ(heard->entries.size(), 2u);
    EXPECT_TRUE(heard->entries[0].start);
    EXPECT_EQ(heard->entries[0].other, "Ball");
    ASSERT_EQ(heard->entries[0].contacts.size(), 1u);
    EXPECT_FLOAT_EQ(heard->entries[0].contacts[0].x, 90) << "the box's left face, nearest the ball";
    EXPECT_FLOAT_EQ(heard->entries[0].otherBody.x, 86);
    EXPECT_FALSE(heard->entries[1].start);
    ASSERT_EQ(ballHeard->entries.size(), 2u) << "the ball's own handlers hear the pair too";
    EXPECT_EQ(ballHeard->entries[0].other, "Wall");
}

TEST_F(Physics2DTest, ShapesOverlapByTheirScaledSizeOffsetAndTurn) {
    struct Case {
        const char* name;
        Vector2 boxSize;
        Vector2 offset;
        float turn;
        Vector3 ball;
        bool touches;
    };
    // With half a width of 5 plus the radius of 5, a distance of exactly 10 counts as touching and
    // 10.5 does not. The bar is only 2 high above its centre, so a ball at y = 10, reaching down
    // to 5, misses it until the turn makes it span -50 to 50 in y.
    const Case cases[] = {
        {"inside", {10, 10}, {}, 0, {0, 0, 0}, true},
        {"just beyond the face", {10, 10}, {}, 0, {10.5f, 0, 0}, false},
        {"on the face", {10, 10}, {}, 0, {10, 0, 0}, true},
        {"offset towards the ball", {10, 10}, {20, 0}, 0, {30, 0, 0}, true},
        {"offset away", {10, 10}, {-20, 0}, 0, {12, 0, 0}, false},
        {"a long bar along x misses above", {100, 4}, {}, 0, {0, 10, 0}, false},
        {"the same bar turned 90 degrees", {100, 4}, {}, 90, {0, 10, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = Box("Box", {0, 0, 0}, c.boxSize, c.offset);
        box->transform()->SetLocalEulerAngles({0, 0, c.turn});
        auto ball = Ball(c.ball);
        EXPECT_EQ(
            Physics2D::Overlap(*ball->GetComponent<CircleCollider2D>(), *box->GetComponent<BoxCollider2D>()),
            c.touches);
        // Both go at once because no frame runs between cases; otherwise shapes from earlier rows
        // would pile up in the scene.
        Runtime::DestroyImmediate(box);
        Runtime::DestroyImmediate(ball);
    }
}

TEST_F(Physics2DTest, AColliderDestroyedWhileTouchingEndsItsContactAndAnInactiveOneNeverStarts) {
    auto keeper = Box("Keeper", {0, 0, 0}, {10, 10});
    auto heard = keeper->AddComponent<ContactLog>();
    auto hidden = Box("Hidden", {0, 0, 0}, {10, 10});
    // It lies exactly where the ball does, so being inactive is all that keeps the pair count at
    // 1.
    hidden->SetActive(false);
    auto ball = Ball({0, 0, 0});
    Frames(1);
    EXPECT_EQ(Physics2D::TouchingPairs(), 1) << "only the active box";
    // The test still holds its pointer to the ball, so the end must come from the destruction, not
    // from the last reference going away.
    Runtime::Destroy(ball);
    Frames(2);
    ASSERT_EQ(heard->entries.size(), 2u);
    EXPECT_FALSE(heard->entries[1].start);
    EXPECT_EQ(Physics2D::TouchingPairs(), 0);
}

TEST_F(Physics2DTest, ARenderTextureBelowOnePixelIsNotCreatedAndSaysWhy) {
    struct Case {
        int w, h;
        bool created;
    };
    for (const Case& c : {Case{0, 100, false}, Case{100, 0, false}, Case{-3, 5, false}, Case{1, 1, true}}) {
        // Without this, a refusal logged for an earlier size would count against the 1 x 1 case,
        // which must log nothing under that tag.
        Log::Clear();
        RenderTexture texture(c.w, c.h, 24);
        EXPECT_EQ(texture.Create(), c.created) << c.w << " x " << c.h;
        EXPECT_EQ(texture.IsCreated(), c.created);
        bool logged = false;
        for (const auto& line : Log::Lines())
            logged |= line.text.find("[RenderTexture]") != std::string::npos;
        EXPECT_EQ(logged, !c.created);
    }
}

TEST_F(Physics2DTest, AMaterialKeepsIntegersBesideItsOtherPropertiesAndCopiesThem) {
    Material m;
    // Reading an integer that was never set gives 0 rather than failing.
    EXPECT_EQ(m.GetInt("_NoOuterClip"), 0);
    m.SetInt("_NoOuterClip", 1);
    m.SetFloat("_CutOff", 0.5f);
    EXPECT_TRUE(m.HasInt("_NoOuterClip"));
    // Integers and floats are looked up by type as well as name, while HasProperty finds the name
    // whichever type it was set as.
    EXPECT_FALSE(m.HasFloat("_NoOuterClip"));
    EXPECT_TRUE(m.HasProperty("_NoOuterClip"));
    EXPECT_EQ(Material::CopyOf(m)->GetInt("_NoOuterClip"), 1);
}

}  // namespace
