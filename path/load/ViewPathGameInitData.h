#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Texture2D;
}
namespace Vexlo::Lotto::AppLobby {
class InstantWinGamePrizeVO;
class UserUpgradeDataVO;
}  // namespace Vexlo::Lotto::AppLobby
namespace Vexlo::Lotto::Data {
class INodeData;
class LoaderConfigVO;
class PathDataVO;
class RewardedAdVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::Path {

// What a path-game screen and its node know of the game: a flat view of the node's game data taken
// when the node is made. It holds the game data's own lists and records, not copies.
class ViewPathGameInitData {
public:
    using Text = std::optional<std::string>;
    template <typename T>
    using List = std::optional<std::vector<T>>;

    // From a load-tile game record; any other node data throws std::bad_cast. Name, LoadDate and
    // the two play counts are the record's own values, which the node view leaves empty.
    ViewPathGameInitData(std::shared_ptr<Data::PathDataVO> pathData,
                         const std::shared_ptr<Data::INodeData>& gameDataVO, std::string themeCacheGroup,
                         bool isFromPathController);
    // From ids alone; everything else stays none, 0 or false.
    ViewPathGameInitData(int32_t gameID, int32_t itemID, std::string themeCacheGroup,
                         bool isFromPathController);
    virtual ~ViewPathGameInitData() = default;

    Text Name;
    bool IsFromPathController = false;
    std::shared_ptr<Data::PathDataVO> PathData;
    int32_t GameID = 0;
    int32_t ItemID = 0;
    List<std::string> PreRollAds;
    List<std::string> PostRollAds;
    List<std::shared_ptr<Data::RewardedAdVO>> PreRollAdsRewarded;
    List<std::shared_ptr<Data::RewardedAdVO>> PostRollAdsRewarded;
    Text ContestBannerImagePath;
    std::shared_ptr<Engine::Texture2D> ContestBannerImage;
    std::string ThemeCacheGroup;
    Text LogoImagePath;
    std::shared_ptr<Data::LoaderConfigVO> LoaderConfig;
    List<std::shared_ptr<AppLobby::InstantWinGamePrizeVO>> Prizes;
    Text LoadDate;
    Text LeanplumTrackingName;
    int32_t GameplayCount = 0;
    int32_t TotalGameplayCount = 0;
    bool IsLastGame = false;
    std::shared_ptr<AppLobby::UserUpgradeDataVO> UserUpgradeData;
    Text RulesURL;
    Text FactsURL;
    Text GiftSenderName;
};

}  // namespace Vexlo::Lotto::Path
