/*
 * Builds the nodes for the tic-tac-toe, crossword and bingo cards of a path. The Create methods
 * differ in the types and names they hand to MakeBoardNode, which does the common work: cache
 * record and tracking, a cast of the node data, then config, init data and node. Node data of the
 * wrong kind becomes a PathNodeGameWaits that carries the reason.
 */
#include "games/instantwin/boards/ViewDorovedarOredController.h"
#include "games/instantwin/boards/ViewScratchRadAreVaController.h"
#include "games/instantwin/boards/ViewScratchVoravAveviController.h"
#include "path/data/BingoCardGameDataVO.h"
#include "path/data/DorovedarOredCardGameDataVO.h"
#include "path/data/DorovedarOredConfigVO.h"
#include "path/data/RadAreVaConfigVO.h"
#include "path/data/TicTacToeCardGameDataVO.h"
#include "path/data/VoravAveviConfigVO.h"
#include "path/nodes/PathNodeBoardCards.h"
#include "path/nodes/PathNodeGameWaits.h"
#include "path/nodes/PathNodeProviderBingoCard.h"
#include "path/nodes/PathNodeProviderCrosswordCard.h"
#include "path/nodes/PathNodeProviderRecords.h"
#include "path/nodes/PathNodeProviderTicTacToeCard.h"

namespace Vexlo::Lotto::Path {

namespace {

// The template types must fit together: Config is built from a GameData, and InitData takes the
// path data, the GameData, the Config, the group and a flag. nodeName and dataName are passed on
// to the PathNodeGameWaits and play no part in choosing the types.
template <typename Node, typename GameData, typename Config, typename InitData>
std::shared_ptr<IPathNode> MakeBoardNode(const char* nodeName, const char* dataName, const char* group,
                                         const std::shared_ptr<IPathController>& controller,
                                         const std::shared_ptr<Data::PathDataVO>& pathData,
                                         const std::shared_ptr<Data::INodeData>& nodeData) {
    auto cache = PathNodeProviderRecords::CacheRecord(group);
    auto tracking = PathNodeProviderRecords::GameTracking();
    // The cast gives null for null node data as well as for another type. Null given to the bingo
    // provider, for example, yields the reason "the node data is not a BingoCardGameDataVO".
    auto data = std::dynamic_pointer_cast<GameData>(nodeData);
    if (!data)
        return Make<PathNodeGameWaits>(controller, nodeName,
                                       std::string("the node data is not a ") + dataName, cache, tracking);
    // This dereferences data, so it must stay below the null check.
    auto config = std::make_shared<Config>(*data);
    auto initData = std::make_shared<InitData>(pathData, data, config, group, true);
    return Make<Node>(controller, initData, cache, tracking);
}

}  // namespace

std::shared_ptr<IPathNode> PathNodeProviderTicTacToeCard::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>& pathData,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    return MakeBoardNode<PathNodeTicTacToeCard, AppLobby::TicTacToeCardGameDataVO, Data::RadAreVaConfigVO,
                         Scratch::ViewRadAreVaInitData>("PathNodeTicTacToeCard", "TicTacToeCardGameDataVO",
                                                        CACHE_GROUP, controller, pathData, nodeData);
}

std::shared_ptr<IPathNode> PathNodeProviderCrosswordCard::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>& pathData,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    // The provider is named for a crossword, while its node, data, config and init data types are
    // the DorovedarOred ones.
    return MakeBoardNode<PathNodeDorovedarOred, AppLobby::DorovedarOredCardGameDataVO,
                         Data::DorovedarOredConfigVO, Scratch::DorovedarOredInitData>(
        "PathNodeDorovedarOred", "DorovedarOredCardGameDataVO", CACHE_GROUP, controller, pathData, nodeData);
}

std::shared_ptr<IPathNode> PathNodeProviderBingoCard::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>& pathData,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    return MakeBoardNode<PathNodeBingoCard, AppLobby::BingoCardGameDataVO, Data::VoravAveviConfigVO,
                         Scratch::ViewVoravAveviInitData>("PathNodeBingoCard", "BingoCardGameDataVO",
                                                          CACHE_GROUP, controller, pathData, nodeData);
}

}  // namespace Vexlo::Lotto::Path
