// Cost of the contact pass in one frame of the ball-launch game's flight: the ball's circle tested
// against every bumper, target and star of the board's layout (9 bumper boxes, 2 target boxes, 14
// star circles), as the contact pass runs it each frame. BM_PowerBallInlineOverlaps is the same
// overlap arithmetic written inline over plain numbers, the baseline of BM_PowerBallContactFrame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "games/ballpath/BallPathManager.h"

using namespace Engine;

namespace {

struct Shape {
    float x, y, w, h;  // a box of w x h, or a circle of radius w when h is 0
};

// Where power_ball.py puts the board's parts (design units, origin top-left).
const std::vector<Shape> kShapes = {
    {380, -222, 100, 20}, {180, -95, 60, 60},  {540, -95, 120, 16}, {760, -95, 60, 60},   {160, -300, 80, 14},
    {420, -300, 80, 14},  {700, -300, 80, 14}, {150, -450, 60, 60}, {650, -450, 120, 16}, {120, -150, 46, 46},
    {600, -150, 46, 46},  {300, -95, 10, 0},   {660, -95, 10, 0},   {240, -150, 10, 0},   {480, -150, 10, 0},
    {720, -150, 10, 0},   {300, -300, 10, 0},  {560, -300, 10, 0},  {240, -330, 10, 0},   {480, -330, 10, 0},
    {640, -330, 10, 0},   {280, -450, 10, 0},  {400, -450, 10, 0},  {520, -450, 10, 0},   {760, -450, 10, 0}};
constexpr float kBallRadius = 14;

struct Board {
    std::vector<std::shared_ptr<SceneObject>> parts;
    std::shared_ptr<SceneObject> ball;
    std::vector<Vexlo::Lotto::Game::PowerBall::BallPathNodeVO> path;

    Board() {
        for (const auto& s : kShapes) {
            auto o = SceneObject::Create("Part");
            o->transform()->SetPosition({s.x, s.y, 0});
            if (s.h == 0)
                o->AddComponent<CircleCollider2D>()->SetRadius(s.w);
            else
                o->AddComponent<BoxCollider2D>()->SetSize({s.w, s.h});
            parts.push_back(o);
        }
        ball = SceneObject::Create("Ball");
        ball->AddComponent<CircleCollider2D>()->SetRadius(kBallRadius);
        ball->AddComponent<Rigidbody2D>();
        path = Vexlo::Lotto::Game::PowerBall::BallPathManager().GetPathForCupIndex(5)->Path;
        Runtime::Step(1.0 / 60);
    }
    ~Board() {
        for (auto& p : parts)
            Runtime::DestroyImmediate(p);
        Runtime::DestroyImmediate(ball);
    }
};

void BM_PowerBallContactFrame(benchmark::State& state) {
    Board board;
    size_t i = 0;
    for (auto _ : state) {
        const auto& n = board.path[i];
        i = (i + 2) % board.path.size();
        board.ball->transform()->SetPosition({n.X, n.Y, 0});
        Physics2D::Step();
        benchmark::DoNotOptimize(Physics2D::TouchingPairs());
    }
}
BENCHMARK(BM_PowerBallContactFrame);

void BM_PowerBallInlineOverlaps(benchmark::State& state) {
    const auto path = Vexlo::Lotto::Game::PowerBall::BallPathManager().GetPathForCupIndex(5)->Path;
    size_t i = 0;
    for (auto _ : state) {
        const auto& n = path[i];
        i = (i + 2) % path.size();
        int touching = 0;
        for (const auto& s : kShapes) {
            if (s.h == 0) {
                const float dx = n.X - s.x, dy = n.Y - s.y, r = kBallRadius + s.w;
                touching += dx * dx + dy * dy <= r * r;
            } else {
                const float cx = std::clamp(n.X, s.x - s.w / 2, s.x + s.w / 2);
                const float cy = std::clamp(n.Y, s.y - s.h / 2, s.y + s.h / 2);
                const float dx = n.X - cx, dy = n.Y - cy;
                touching += dx * dx + dy * dy <= kBallRadius * kBallRadius;
            }
        }
        benchmark::DoNotOptimize(touching);
    }
}
BENCHMARK(BM_PowerBallInlineOverlaps);

}  // namespace
