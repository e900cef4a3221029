/*
 * Drives the ball animator frame by frame against a real RectTransform and checks where the ball
 * is drawn, how fast it moves and when it reports completion. The fixture owns the ball object and
 * one animator at a time, and adds every OnComplete call to a shared counter. Most tests use
 * synthetic paths whose x encodes the node index, so the ball's position alone tells which node is
 * shown. One test plays the real path of cup 0 to its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/Quaternion.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "games/ballpath/BallPathAnimator.h"
#include "games/ballpath/BallPathManager.h"
#include "games/ballpath/BallPathVO.h"

namespace {

using Vexlo::Lotto::Game::PowerBall::BallPathAnimator;
using Vexlo::Lotto::Game::PowerBall::BallPathManager;
using Vexlo::Lotto::Game::PowerBall::BallPathVO;

class BallPathAnimatorTest : public Engine::Testing::EngineTest {
protected:
    // The base set-up runs first and its tear-down last, so the scene object is created and
    // destroyed between the two.
    void SetUp() override {
        EngineTest::SetUp();
        object = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>("Ball");
        ball = std::dynamic_pointer_cast<Engine::UI::RectTransform>(object->transform());
    }
    void TearDown() override {
        // Disposed before the ball is destroyed, so no running animator is left pointing at it. A
        // test that made no animator skips this.
        if (animator) animator->Dispose();
        animator.reset();
        ball.reset();
        Engine::Runtime::Destroy(object);
        object.reset();
        EngineTest::TearDown();
    }
    // Replaces the fixture's animator without disposing the previous one, so a test that calls it
    // repeatedly must dispose each one itself. The completion counter carries over.
    void Make(std::shared_ptr<BallPathVO> path, Engine::Rect view = {0, 0, 877, 616}) {
        animator = ::Make<BallPathAnimator>(ball, std::move(path), view);
        animator->OnComplete.Add(animator, [this] { ++completions; });
    }
    static std::shared_ptr<BallPathVO> Numbered(size_t nodes) {
        auto path = std::make_shared<BallPathVO>();
        // Node i sits at x = 65 + i on a flat line; the modulo keeps its angle between -180 and
        // 179 for a path of any length.
        for (size_t i = 0; i < nodes; ++i)
            path->Path.push_back({65 + float(i), -160, float(i % 360) - 180});
        return path;
    }
    // Which node the ball shows, from its x in the design view.
    int ShownNode() const { return static_cast<int>(std::lround(ball->anchoredPosition().x + 438.5f - 65)); }

    std::shared_ptr<Engine::SceneObject> object;
    std::shared_ptr<Engine::UI::RectTransform> ball;
    std::shared_ptr<BallPathAnimator> animator;
    int completions = 0;
};

TEST_F(BallPathAnimatorTest, TheDesignViewIsScaledByTheViewsHeightAroundItsCentre) {
    struct Case {
        Engine::Rect view;
        Engine::Vector2 expected;
    };
    // At 877 x 616 the scale is 1: x = 65 - 438.5 = -373.5 and y = -160 + 308 = 148. The doubled
    // view doubles both.
    for (const Case& c : {Case{{0, 0, 877, 616}, {-373.5f, 148}}, Case{{0, 0, 1754, 1232}, {-747, 296}}}) {
        auto path = std::make_shared<BallPathVO>();
        // One frame moves two nodes on, so only the third node carries the values; the two after
        // it keep that frame from completing the path.
        path->Path = {{0, 0, 0}, {0, 0, 0}, {65, -160, 30}, {0, 0, 0}, {0, 0, 0}};
        Make(path, c.view);
        animator->Start();
        Frames(1);
        EXPECT_NEAR(ball->anchoredPosition().x, c.expected.x, 1e-3f) << c.view.width;
        EXPECT_NEAR(ball->anchoredPosition().y, c.expected.y, 1e-3f) << c.view.width;
        EXPECT_NEAR(ball->localEulerAngles().z, 30, 1e-3f);
        animator->Dispose();
    }
}

TEST_F(BallPathAnimatorTest, TwoNodesAFrameThenTheLastNodeAndOneCompletion) {
    const BallPathManager manager;
    const auto path = manager.GetPathForCupIndex(0);
    ASSERT_EQ(path->Path.size(), 326u);
    Make(path, {0, 0, 877, 616});
    animator->Start();
    EXPECT_EQ(animator->Index(), 0);  // the first step runs on the next frame
    Frames(1);
    EXPECT_EQ(animator->Index(), 2);
    // 162 frames of two nodes reach index 324. The next step would pass the last index, 325, so
    // frame 163 shows the last node and completes.
    Frames(161);
    EXPECT_EQ(animator->Index(), 324);
    EXPECT_EQ(completions, 0);
    Frames(1);  // frame 163
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(ball->anchoredPosition().x, -195.3515f, 1e-3f);
    EXPECT_NEAR(ball->anchoredPosition().y, 72.5727f, 1e-3f);
    EXPECT_FALSE(animator->IsRunning());
    EXPECT_FALSE(animator->HasHandle());
    Frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(BallPathAnimatorTest, ASecondStartMakesNoSecondHandleAndStopThenStartResumes) {
    Make(Numbered(40));
    animator->Start();
    animator->Start();
    // Three frames at two nodes each give node 6; a second running handle would have doubled that.
    Frames(3);
    EXPECT_EQ(ShownNode(), 6);  // still two nodes a frame
    animator->Stop();
    animator->Stop();
    Frames(4);
    EXPECT_EQ(ShownNode(), 6);
    animator->Start();
    Frames(1);
    EXPECT_EQ(ShownNode(), 8);
}

TEST_F(BallPathAnimatorTest, AShortPathCompletesOnTheFirstFrameAndAStartAfterCompletionCompletesAgain) {
    // The first step goes from node 0 to 2, past the last index 1, so the ball is put on node 1
    // and the path completes at once.
    Make(Numbered(2));
    animator->Start();
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ShownNode(), 1);
    animator->Start();
    Frames(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(BallPathAnimatorTest, DisposeWhileRunningStopsWithoutACompletion) {
    Make(Numbered(10));
    animator->Start();
    Frames(1);
    animator->Dispose();
    Frames(10);
    EXPECT_EQ(completions, 0);
    // The ball stays on the node of its last frame; disposing neither rewinds it nor jumps to the
    // end.
    EXPECT_EQ(ShownNode(), 2);
}

TEST_F(BallPathAnimatorTest, APathRecordIsRequired) {
    EXPECT_THROW(::Make<BallPathAnimator>(ball, nullptr, Engine::Rect{0, 0, 877, 616}),
                 std::invalid_argument);
}

}  // namespace
