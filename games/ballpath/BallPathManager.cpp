/*
 * Unpacks the static path tables into shared path records at construction and looks them up by cup
 * index.
 */
#include "games/ballpath/BallPathManager.h"

#include "games/ballpath/BallPathTableData.h"

namespace Vexlo::Lotto::Game::PowerBall {

namespace Table = BallPathTableData;

BallPathManager::BallPathManager() {
    Paths.reserve(Table::PATH_COUNT);
    for (const auto& header : Table::HEADERS) {
        auto path = std::make_shared<BallPathVO>();
        path->CupIndex = header.CupIndex;
        path->LaunchPower = header.LaunchPower;
        // Each header describes one contiguous run in the shared node array: FirstNode 10 with
        // NodeCount 3 covers nodes 10, 11 and 12.
        const auto* first = Table::NODES + header.FirstNode;
        path->Path.reserve(header.NodeCount);
        for (const auto* node = first; node != first + header.NodeCount; ++node)
            path->Path.push_back({node->X, node->Y, node->Angle});
        Paths.push_back(std::move(path));
    }
}

std::shared_ptr<BallPathVO> BallPathManager::GetPathForCupIndex(int32_t cupIndex) const {
    // Returns the first match in table order, as a shared record and not a copy. An unknown index
    // gives null, which BallPathAnimator's constructor rejects.
    for (const auto& path : Paths)
        if (path && path->CupIndex == cupIndex) return path;
    return nullptr;
}

}  // namespace Vexlo::Lotto::Game::PowerBall
