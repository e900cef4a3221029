#pragma once

#include <cstddef>
#include <cstdint>

namespace Vexlo::Lotto::Game::PowerBall::BallPathTableData {

// The eleven paths as written by tools/ballpaths/ball_paths.py, in ascending launch power.
constexpr size_t PATH_COUNT = 11;
constexpr size_t NODE_COUNT = 5300;
constexpr size_t CONTACT_COUNT = 671;

struct PathHeader {
    int32_t CupIndex;
    float LaunchPower;
    // The path's nodes in NODES and its contacts in CONTACTS.
    uint32_t FirstNode;
    uint32_t NodeCount;
    uint32_t FirstContact;
    uint32_t ContactCount;
};

struct NodeValues {
    float X, Y, Angle;
};

extern const PathHeader HEADERS[PATH_COUNT];
extern const NodeValues NODES[NODE_COUNT];
// For each path, the indices (within the path) of the nodes reached by a contact: the step into
// such a node is set by the board (a bumper, a peg, the cup's floor), not by the flight rule.
extern const uint16_t CONTACTS[CONTACT_COUNT];

}  // namespace Vexlo::Lotto::Game::PowerBall::BallPathTableData
