/*
 * Turns the load-tile answer into typed records: the type string picks from a table the reader for
 * "gameData", and the values beside that object are then copied into the record it gives.
 * DeserializeProperties drives this and calls DeserializeForGameType only after the type and the
 * shared values are read. When it returns, GameData, NodeData and UserUpgradeData are set, while
 * the other members can still be none.
 */
#include "path/load/AppLobbyTileLoadPathSRVO.h"

#include <vector>

#include "engine/core/Log.h"
#include "framework/data/SerializationException.h"
#include "framework/data/SerializationUtil.h"
#include "lobby/records/GiftPackLobbyDataVO.h"
#include "path/data/BingoCardGameDataVO.h"
#include "path/data/DorovedarOredCardGameDataVO.h"
#include "path/data/LottoCardGameDataVO.h"
#include "path/data/MessageDataVO.h"
#include "path/data/PowerBallGameDataVO.h"
#include "path/data/ScratchCardGameDataVO.h"
#include "path/data/TicTacToeCardGameDataVO.h"
#include "path/load/RewardedAdVO.h"
#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::AppLobby {

namespace {

constexpr char GAME_DATA_KEY[] = "gameData";

// Each reader returns its record as the NodeDataVO base, so readers of different record classes
// fit the one value type of the map.
template <typename T>
std::shared_ptr<NodeDataVO> Read(const Tarsil::Data::SerializationHelper& helper) {
    return helper.DeserializeElementVO<T>(GAME_DATA_KEY);
}

}  // namespace

const std::map<std::string, AppLobbyTileLoadPathSRVO::GameDataReader>&
AppLobbyTileLoadPathSRVO::GameDataTypes() {
    // Four of the keys read the same lotto record class; the type string stored in GameData->Type
    // still tells them apart. The lookup is exact, so "Bingo" would not match "bingo".
    static const std::map<std::string, GameDataReader> types = {
        {"lottoCard", Read<LottoCardGameDataVO>},
        {"multiplierCard", Read<LottoCardGameDataVO>},
        {"multiplierReveal", Read<LottoCardGameDataVO>},
        {"powerNumber", Read<LottoCardGameDataVO>},
        {"scratchCard", Read<ScratchCardGameDataVO>},
        {"ticTacToe", Read<TicTacToeCardGameDataVO>},
        {"bingo", Read<BingoCardGameDataVO>},
        {"powerMatch", Read<PowerBallGameDataVO>},
        {"crossword", Read<DorovedarOredCardGameDataVO>},
        {"landingPage", Read<GiftPackLobbyDataVO>},
        {"message", Read<MessageDataVO>},
    };
    return types;
}

bool AppLobbyTileLoadPathSRVO::HadMaintenanceError() const {
    return ErrorCode == Data::ServerConstants::LOTTO_MAINTENANCE_ERROR;
}

void AppLobbyTileLoadPathSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    const auto& helper = *Serialization();
    Status = helper.DeserializeElement<std::optional<std::string>>("status");
    Type = helper.DeserializeElement<std::optional<std::string>>("type");
    // The ads, tracking name and counts wait in locals, because the record that takes them does
    // not exist until the type is resolved.
    auto preRollAds = helper.DeserializeList<std::string>("preRollAds");
    auto postRollAds = helper.DeserializeList<std::string>("postRollAds");
    auto preRollRewardedAds = helper.DeserializeListVO<Data::RewardedAdVO>("preRollRewardedAds");
    auto rewardedAds = helper.DeserializeListVO<Data::RewardedAdVO>("rewardedAds");
    const auto trackingName = helper.DeserializeElement<std::optional<std::string>>("lpTrackingName");
    const auto gameplayCount = helper.DeserializeElement<int32_t>("gameplayCount");
    const auto totalGameplayCount = helper.DeserializeElement<int32_t>("totalGameplayCount");
    UserUpgradeData = helper.DeserializeElementVO<UserUpgradeDataVO>("userUpgradeData");
    TileData = helper.DeserializeElementVO<Data::PathDataVO>("tileData");
    // Filled in before setNodeValues runs, so the records are not handed a null upgrade record.
    if (!UserUpgradeData) UserUpgradeData = Make<UserUpgradeDataVO>();

    const auto loadDate = helper.DeserializeElement<std::optional<std::string>>("loadDate");
    // Needs Type to be read already. If this throws, GameData, Template and ErrorImagePath are not
    // assigned.
    NodeData = DeserializeForGameType(Type);
    // When the cast succeeds, both pointers share one object, so a change through GameData shows
    // in NodeData too.
    GameData = std::dynamic_pointer_cast<GameDataVO>(NodeData);
    // A record that is no game record (a message step's) has the game values read beside it.
    if (!GameData) GameData = helper.DeserializeElementVO<GameDataVO>(GAME_DATA_KEY);
    // Last fallback, which makes the dereferences of GameData below valid.
    if (!GameData) GameData = Make<GameDataVO>();
    const auto setNodeValues = [&](NodeDataVO& record) {
        record.SetPreRollAds(preRollAds);
        record.SetPostRollAds(postRollAds);
        record.SetPreRollAdsRewarded(preRollRewardedAds);
        record.SetPostRollAdsRewarded(rewardedAds);
        record.SetLeanplumTrackingName(trackingName);
        record.SetUserUpgradeData(UserUpgradeData);
    };
    setNodeValues(*GameData);
    // The two differ when the record is no game record, as for "message", and then both need the
    // node values. When they are one object, a second pass would only repeat the first.
    if (NodeData.get() != GameData.get()) setNodeValues(*NodeData);
    // The counts, load date and type go to GameData alone; a separate message record does not get
    // them.
    GameData->GamePlayCount = gameplayCount;
    GameData->TotalGamePlayCount = totalGameplayCount;
    GameData->LoadDate = loadDate;
    GameData->Type = Type;

    // With type "bingo", an empty template gives "bingo" and a template "gold" gives "gold". With
    // no template and no type it stays none.
    Template = GameData->Template && !GameData->Template->empty() ? GameData->Template : Type;
    ErrorImagePath = helper.DeserializeElement<std::optional<std::string>>("errorImagePath");
}

std::shared_ptr<NodeDataVO> AppLobbyTileLoadPathSRVO::DeserializeForGameType(
    const std::optional<std::string>& type) {
    const auto& types = GameDataTypes();
    // A missing type skips the lookup and takes the same branch as an unknown one.
    const auto it = type ? types.find(*type) : types.end();
    if (it == types.end()) {
        Engine::Log::Error("Unsupported GameData type. type='" + type.value_or("") + "'");
        return Make<GameDataVO>();
    }
    auto record = it->second(*Serialization());
    // A null record means the type was known but its data could not be had. Dereferencing type is
    // valid here, since a none type has already left through the branch above.
    if (!record)
        throw Tarsil::Data::SerializationException("\"gameData\" of type '" + *type +
                                                   "' is missing or not an object");
    return record;
}

}  // namespace Vexlo::Lotto::AppLobby
