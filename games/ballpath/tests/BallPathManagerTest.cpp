/*
 * Checks the built paths against hand-copied expectations and against the motion rule they were
 * traced with. The header test pins each path's cup, power, length and end nodes, and the worked
 * rows pin the start of the first path. The step test then recomputes every free-flight step from
 * the two nodes before it, using the table's contact list to leave out steps set by the board. A
 * final test proves that managers share no nodes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "games/ballpath/BallPathManager.h"
#include "games/ballpath/BallPathTableData.h"

namespace {

using Vexlo::Lotto::Game::PowerBall::BallPathManager;
using Vexlo::Lotto::Game::PowerBall::BallPathNodeVO;
using Vexlo::Lotto::Game::PowerBall::BallPathVO;
namespace Table = Vexlo::Lotto::Game::PowerBall::BallPathTableData;

// The share of its step, and of its spin, that the ball keeps from one node to the next.
constexpr float kDamping = 0.9982455f;
constexpr float kGravity = -500.0f / 3600.0f;
// Four decimals as printed, plus what a float holds of a value near 800.
constexpr float kNear = 2e-4f;

// Expected values for one path; its position in kHeaders is also the expected position in the
// manager's list.
struct Header {
    int cup;
    float power;
    size_t nodes;
    BallPathNodeVO first, last;
};

// The table the game's cups are laid out by.
const Header kHeaders[] = {
    {0, 704, 326, {76.7127f, -160.1389f, 0}, {243.1485f, -235.4273f, -81.2576f}},
    {2, 713, 322, {65, -160, 0}, {563.0115f, -235.4063f, -32.5665f}},
    {3, 721, 329, {76.9956f, -160.1389f, 0}, {723.1482f, -235.433f, 0.185f}},
    {5, 728, 600, {77.112f, -160.1389f, 0}, {481.8982f, -391.2942f, -36.0663f}},
    {8, 729, 878, {65, -160, 0}, {403.1042f, -547.3536f, -128.0592f}},
    {4, 731, 467, {77.162f, -160.1389f, 0}, {323.1475f, -391.4319f, -126.9424f}},
    {1, 732, 326, {65, -160, 0}, {403.1486f, -235.4254f, -70.9823f}},
    {10, 745, 559, {77.3949f, -160.1389f, 0}, {723.1475f, -547.4317f, -175.4615f}},
    {7, 749, 616, {65, -160, 0}, {243.1518f, -547.4151f, 174.573f}},
    {9, 750, 450, {65, -160, 0}, {563.2427f, -547.3742f, -130.3432f}},
    {6, 765, 427, {77.7276f, -160.1389f, 0}, {643.1475f, -391.4316f, 84.3569f}},
};

// The label goes into each failure message, since the same check runs for many nodes in loops.
void ExpectNode(const BallPathNodeVO& actual, const BallPathNodeVO& expected, const std::string& what) {
    EXPECT_NEAR(actual.X, expected.X, kNear) << what;
    EXPECT_NEAR(actual.Y, expected.Y, kNear) << what;
    EXPECT_NEAR(actual.Angle, expected.Angle, kNear) << what;
}

// Signed change of angle the short way round, so a crossing of the ±180 seam is not read as a full
// turn: from 170 to -170 the difference is -340, which becomes 20.
float AngleStep(float from, float to) {
    float d = to - from;
    while (d > 180)
        d -= 360;
    while (d < -180)
        d += 360;
    return d;
}

TEST(BallPathManagerTest, EveryCupHasOnePathWithTheTablesHeader) {
    const BallPathManager manager;
    ASSERT_EQ(manager.Paths.size(), 11u);
    std::set<int> cups;
    for (size_t i = 0; i < manager.Paths.size(); ++i) {
        const auto& expected = kHeaders[i];
        const auto& path = *manager.Paths[i];
        const std::string what = "cup " + std::to_string(expected.cup);
        EXPECT_EQ(path.CupIndex, expected.cup) << "order " << i;
        EXPECT_EQ(path.LaunchPower, expected.power) << what;
        // Asserted rather than expected, because front() and back() below need a path with nodes.
        ASSERT_EQ(path.Path.size(), expected.nodes) << what;
        ExpectNode(path.Path.front(), expected.first, what + " first");
        ExpectNode(path.Path.back(), expected.last, what + " last");
        if (i > 0) {
            EXPECT_GE(path.LaunchPower, manager.Paths[i - 1]->LaunchPower) << what;
        }
        cups.insert(path.CupIndex);

        // The lookup must return the very object held in the list, not an equal copy.
        const auto found = manager.GetPathForCupIndex(expected.cup);
        ASSERT_TRUE(found) << what;
        EXPECT_EQ(found.get(), manager.Paths[i].get()) << what;
    }
    // A set drops duplicates, so eleven entries mean that no two paths share a cup.
    EXPECT_EQ(cups.size(), 11u);
    EXPECT_EQ(manager.Paths.front()->CupIndex, 0);
    EXPECT_EQ(manager.Paths.back()->CupIndex, 6);
    EXPECT_FALSE(manager.GetPathForCupIndex(11));
    EXPECT_FALSE(manager.GetPathForCupIndex(-1));
}

// Nodes 0 to 24 fly without spin; node 25 is the first contact, where the x step drops from over
// 11 units to 5.4 and the ball starts turning.
TEST(BallPathManagerTest, TheFirstPathRunsThroughTheWorkedRows) {
    const BallPathManager manager;
    const auto& path = manager.GetPathForCupIndex(0)->Path;
    const std::pair<size_t, BallPathNodeVO> rows[] = {
        {0, {76.7127f, -160.1389f, 0}},         {1, {88.4049f, -160.4164f, 0}},
        {2, {100.0766f, -160.8324f, 0}},        {3, {111.7278f, -161.3865f, 0}},
        {24, {351.7359f, -204.5117f, 0}},       {25, {357.1424f, -198.0888f, -17.056f}},
        {26, {362.5393f, -191.816f, -34.082f}}, {27, {367.9268f, -185.6931f, -51.0782f}},
    };
    for (const auto& [index, node] : rows)
        ExpectNode(path[index], node, "node " + std::to_string(index));
}

// Between contacts a node follows from the two before it by the flight rule; a path starting after
// the launch point starts one step of that rule after it; the launch flight meets its first bumper
// where the cups' board puts it; the ball settles in its cup.
TEST(BallPathManagerTest, NodesFollowTheStepRuleBetweenContactsAndStayInTheView) {
    const BallPathManager manager;
    size_t total = 0;
    for (size_t i = 0; i < Table::PATH_COUNT; ++i) {
        const auto& path = manager.Paths[i]->Path;
        const auto& header = Table::HEADERS[i];
        const std::string what = "cup " + std::to_string(header.CupIndex);
        total += path.size();
        // Contact numbers count from the start of their own path, so they compare directly with k
        // below; only the slice bounds are offsets into the shared table.
        std::set<size_t> contacts(Table::CONTACTS + header.FirstContact,
                                  Table::CONTACTS + header.FirstContact + header.ContactCount);
        ASSERT_FALSE(contacts.empty()) << what;

        for (const auto& node : path) {
            EXPECT_GE(node.X, 65 - kNear) << what;
            EXPECT_LE(node.X, 796) << what;
            EXPECT_GE(node.Y, -549) << what;
            EXPECT_LE(node.Y, -51) << what;
            EXPECT_GE(node.Angle, -180) << what;
            EXPECT_LE(node.Angle, 180) << what;
        }

        // The launch: straight to the right at the launch power, then the rule, angle 0.
        const bool fromLaunch = path[0].X == 65 && path[0].Y == -160;
        // For power 704 this is 704 / 60 * 0.9982455 = 11.7127, so a path that starts after the
        // launch point has its first node at x = 76.7127.
        const float firstStepX = header.LaunchPower / 60 * kDamping;
        if (!fromLaunch) {
            EXPECT_NEAR(path[0].X, 65 + firstStepX, kNear) << what;
            EXPECT_NEAR(path[0].Y, -160 + kGravity, kNear) << what;
        } else {
            EXPECT_NEAR(path[1].X, 65 + firstStepX, kNear) << what;
        }
        const size_t firstContact = *contacts.begin();
        EXPECT_GE(firstContact, 24u) << what;
        EXPECT_LE(firstContact, 26u) << what;
        // The last free node before the first bumper must lie at one of two heights. For cup 0
        // that is node 24 at (351.7359, -204.5117), within 0.05 of -204.5.
        const auto& beforeContact = path[firstContact - 1];
        EXPECT_GE(beforeContact.X, 349.9f) << what;
        EXPECT_LE(beforeContact.X, 364.4f) << what;
        EXPECT_TRUE(std::abs(beforeContact.Y + 201.1f) < 0.05f || std::abs(beforeContact.Y + 204.5f) < 0.05f)
            << what << " " << beforeContact.Y;
        for (size_t k = 0; k < firstContact; ++k)
            EXPECT_EQ(path[k].Angle, 0) << what << " node " << k;
        EXPECT_NE(path[firstContact].Angle, 0) << what;

        size_t checked = 0;
        for (size_t k = 2; k < path.size(); ++k) {
            // The rule predicts a step from the one before it, so both must be free flight. A
            // contact at node 25 therefore rules out k = 25 and k = 26, and checking resumes at
            // 27.
            if (contacts.count(k) || contacts.count(k - 1)) continue;
            const float stepX = path[k - 1].X - path[k - 2].X, stepY = path[k - 1].Y - path[k - 2].Y;
            EXPECT_NEAR(path[k].X - path[k - 1].X, stepX * kDamping, 1e-3f) << what << " node " << k;
            EXPECT_NEAR(path[k].Y - path[k - 1].Y, stepY * kDamping + kGravity, 1e-3f)
                << what << " node " << k;
            // Spin fades by the same factor as speed but has no constant term; for cup 0 it goes
            // from -17.056 to -17.026 degrees a step.
            const float spin = AngleStep(path[k - 2].Angle, path[k - 1].Angle);
            EXPECT_NEAR(AngleStep(path[k - 1].Angle, path[k].Angle), spin * kDamping, 2e-3f)
                << what << " node " << k;
            ++checked;
        }
        // Most of a flight is free flight; the contacts are bumpers, pegs and the roll in the cup.
        EXPECT_GT(checked, path.size() * 3 / 4) << what;

        // Settling: the final 30 to 76 steps are short, the very last one under 0.02.
        size_t shortSteps = 0;
        // Counts back from the end and stops at the first step of half a unit or more, so slow
        // stretches earlier in the flight are not included.
        for (size_t k = path.size() - 1; k > 0; --k) {
            if (std::hypot(path[k].X - path[k - 1].X, path[k].Y - path[k - 1].Y) >= 0.5f) break;
            ++shortSteps;
        }
        EXPECT_GE(shortSteps, 30u) << what;
        EXPECT_LE(shortSteps, 76u) << what;
        const auto& a = path[path.size() - 2];
        const auto& b = path.back();
        EXPECT_LT(std::hypot(b.X - a.X, b.Y - a.Y), 0.02f) << what;
    }
    // Equals the table's NODE_COUNT, so every node belongs to exactly one path's length.
    EXPECT_EQ(total, 5300u);
}

TEST(BallPathManagerTest, EachManagerBuildsItsOwnTable) {
    BallPathManager first;
    const BallPathManager second;
    // Writing through one manager must leave the other's node alone, which would fail if the path
    // objects were shared.
    first.Paths[0]->Path[0].X = 1;
    EXPECT_NEAR(second.Paths[0]->Path[0].X, 76.7127f, kNear);
}

}  // namespace
