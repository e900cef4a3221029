/*
 * Checks how the bounds of an object and its children are combined from three sources: renderers,
 * colliders and bare positions. Box components with a fixed size stand in for real drawables and
 * shapes, so the expected edges follow from position plus or minus half the size. Each call
 * reports through its return value whether anything was enclosed and writes the result into the
 * caller's Bounds.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Collider2D.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "framework/util/SceneObjectUtil.h"

using Engine::Bounds;
using Engine::SceneObject;
using Engine::Vector3;
using Tarsil::Util::SceneObjectUtil;

namespace {
// A box of the given size around the object's world position.
class BoxRenderer : public Engine::Renderer {
public:
    explicit BoxRenderer(Vector3 size) : m_Size(size) {}
    Bounds bounds() const override { return Bounds(transform()->position(), m_Size); }

private:
    Vector3 m_Size;
};

// The same box as a collision shape, kept as a separate type so that a test can give an object one
// kind without the other.
class BoxCollider : public Engine::Collider2D {
public:
    explicit BoxCollider(Vector3 size) : m_Size(size) {}
    Bounds bounds() const override { return Bounds(transform()->position(), m_Size); }

private:
    Vector3 m_Size;
};

class SceneObjectUtilTest : public Engine::Testing::EngineTest {
protected:
    // The position is relative to the parent: under a root at x 100, a child at 10 stands at world
    // x 110.
    std::shared_ptr<SceneObject> Child(const std::shared_ptr<SceneObject>& parent, Vector3 at) {
        auto o = SceneObject::Create("child", parent->transform());
        o->transform()->SetLocalPosition(at);
        return o;
    }
};

// Compares x and y and leaves z out, as the scenes here are flat.
void ExpectBounds(const Bounds& b, Vector3 min, Vector3 max) {
    EXPECT_FLOAT_EQ(b.min().x, min.x);
    EXPECT_FLOAT_EQ(b.min().y, min.y);
    EXPECT_FLOAT_EQ(b.max().x, max.x);
    EXPECT_FLOAT_EQ(b.max().y, max.y);
}
}  // namespace

TEST_F(SceneObjectUtilTest, RendererBoundsEncloseEveryDrawablePartWithInactiveOnesOnRequest) {
    auto root = SceneObject::Create("root");
    root->transform()->SetPosition({100, 0});
    root->AddComponent<BoxRenderer>(Vector3(2, 2, 0));                  // 99..101, -1..1
    Child(root, {10, 5})->AddComponent<BoxRenderer>(Vector3(4, 2, 0));  // 108..112, 4..6
    auto hidden = Child(root, {-50, 0});
    hidden->AddComponent<BoxRenderer>(Vector3(2, 2, 0));  // 49..51
    hidden->SetActive(false);
    // Were its position counted, the upper corner would move out to (600, 500) instead of staying
    // at (112, 6).
    Child(root, {500, 500});  // no renderer: not counted

    Bounds b;
    ASSERT_TRUE(SceneObjectUtil::GetRendererBoundsOfChildren(root, b, false));
    ExpectBounds(b, {99, -1}, {112, 6});
    ASSERT_TRUE(SceneObjectUtil::GetRendererBoundsOfChildren(root, b, true));
    ExpectBounds(b, {49, -1}, {112, 6});
}

TEST_F(SceneObjectUtilTest, ColliderBoundsUseTheCollisionShapesOnly) {
    auto root = SceneObject::Create("root");
    // This box spans -50..50, so it would swamp the collider's 2..4 by 3..5 if renderers were
    // taken into account.
    root->AddComponent<BoxRenderer>(Vector3(100, 100, 0));
    Child(root, {3, 4})->AddComponent<BoxCollider>(Vector3(2, 2, 0));
    Bounds b;
    ASSERT_TRUE(SceneObjectUtil::GetColliderBoundsOfChildren(root, b, false));
    ExpectBounds(b, {2, 3}, {4, 5});
}

TEST_F(SceneObjectUtilTest, PositionBoundsStartAsAPointAtTheFirstPosition) {
    auto root = SceneObject::Create("root");
    root->transform()->SetPosition({1, 1});
    Bounds b;
    ASSERT_TRUE(SceneObjectUtil::GetPositionBoundsOfChildren(root, b, false));
    // With a single position the size is zero. Starting from the origin instead would have
    // stretched the box over 0..1.
    EXPECT_EQ(b, Bounds(Vector3(1, 1, 0), Vector3::zero()));
    // World position (-2, 3), which together with the root at (1, 1) gives -2..1 by 1..3. The
    // inactive child below stands at (11, 11) and moves the upper corner only when inactive
    // objects are asked for.
    Child(root, {-3, 2});
    auto off = Child(root, {10, 10});
    off->SetActive(false);
    ASSERT_TRUE(SceneObjectUtil::GetPositionBoundsOfChildren(root, b, false));
    ExpectBounds(b, {-2, 1}, {1, 3});
    ASSERT_TRUE(SceneObjectUtil::GetPositionBoundsOfChildren(root, b, true));
    ExpectBounds(b, {-2, 1}, {11, 11});
}

TEST_F(SceneObjectUtilTest, NothingToEncloseGivesZeroBoundsAndFalse) {
    auto root = SceneObject::Create("root");
    auto hidden = Child(root, {5, 5});
    hidden->AddComponent<BoxRenderer>(Vector3(1, 1, 0));
    hidden->AddComponent<BoxCollider>(Vector3(1, 1, 0));
    hidden->SetActive(false);
    // Filled with non-zero values before each call, so that equality with an empty Bounds proves
    // the output was overwritten and not merely left alone.
    Bounds b(Vector3(7, 7, 7), Vector3(1, 1, 1));
    EXPECT_FALSE(SceneObjectUtil::GetRendererBoundsOfChildren(root, b, false));
    EXPECT_EQ(b, Bounds());
    b = Bounds(Vector3(7, 7, 7), Vector3(1, 1, 1));
    EXPECT_FALSE(SceneObjectUtil::GetColliderBoundsOfChildren(root, b, false));
    EXPECT_EQ(b, Bounds());
    // The root's own position counts while it is active, so it has to be switched off before there
    // is nothing left to enclose.
    root->SetActive(false);
    b = Bounds(Vector3(7, 7, 7), Vector3(1, 1, 1));
    EXPECT_FALSE(SceneObjectUtil::GetPositionBoundsOfChildren(root, b, false));
    EXPECT_EQ(b, Bounds());
    // A null root is an error of the caller and throws, unlike an empty result, which returns
    // false.
    EXPECT_THROW(SceneObjectUtil::GetPositionBoundsOfChildren(nullptr, b, false), std::invalid_argument);
}
