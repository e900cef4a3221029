/*
 * Flattens a game record into plain members once, at construction, so later changes to the
 * record's simple values do not show here. One constructor needs a full record, the other just
 * ids.
 */
#include "path/load/ViewPathGameInitData.h"

#include <typeinfo>

#include "path/data/GameDataVO.h"

namespace Vexlo::Lotto::Path {

ViewPathGameInitData::ViewPathGameInitData(std::shared_ptr<Data::PathDataVO> pathData,
                                           const std::shared_ptr<Data::INodeData>& gameDataVO,
                                           std::string themeCacheGroup, bool isFromPathController)
    : IsFromPathController(isFromPathController),
      PathData(std::move(pathData)),
      ThemeCacheGroup(std::move(themeCacheGroup)) {
    auto record = std::dynamic_pointer_cast<AppLobby::GameDataVO>(gameDataVO);
    // A null gameDataVO ends here as well, since the cast of a null pointer gives null.
    if (!record) throw std::bad_cast();
    // The interface view reaches the node's accessors, while the values taken from the record are
    // its own fields.
    const Data::INodeData& node = *record;
    Name = record->Name;
    GameID = node.GameID();
    ItemID = node.ItemID();
    // Assigning a List copies its vector, so items added to the node's list later are not seen;
    // shared pointers inside still lead to the same records.
    PreRollAds = node.PreRollAds();
    PostRollAds = node.PostRollAds();
    PreRollAdsRewarded = node.PreRollAdsRewarded();
    PostRollAdsRewarded = node.PostRollAdsRewarded();
    ContestBannerImagePath = node.ContestBannerImagePath();
    ContestBannerImage = node.ContestBannerImage();
    LogoImagePath = node.LogoImagePath();
    LoaderConfig = node.LoaderConfig();
    Prizes = node.Prizes();
    LoadDate = record->LoadDate;
    LeanplumTrackingName = node.LeanplumTrackingName();
    GameplayCount = record->GamePlayCount;
    TotalGameplayCount = record->TotalGamePlayCount;
    IsLastGame = node.IsLastGame();
    UserUpgradeData = node.UserUpgradeData();
    RulesURL = node.RulesURL();
    FactsURL = node.FactsURL();
    GiftSenderName = node.GiftSenderName();
}

// PathData stays null and the page links stay none, so the rules and facts buttons of such a
// screen open nothing.
ViewPathGameInitData::ViewPathGameInitData(int32_t gameID, int32_t itemID, std::string themeCacheGroup,
                                           bool isFromPathController)
    : IsFromPathController(isFromPathController),
      GameID(gameID),
      ItemID(itemID),
      ThemeCacheGroup(std::move(themeCacheGroup)) {}

}  // namespace Vexlo::Lotto::Path
