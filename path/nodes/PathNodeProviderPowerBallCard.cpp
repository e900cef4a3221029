/*
 * Builds the power-ball node together with the asset library that holds its theme. Create checks
 * the node data, makes the config, has PrepAssetBundleLibVO read LIBRARY_JSON and register it with
 * the asset manager, and puts the resulting record into the init data. The library step therefore
 * runs before the node exists, and is skipped when the node data is of the wrong kind.
 */
#include "path/nodes/PathNodeProviderPowerBallCard.h"

#include "assets/management/AssetManager.h"
#include "assets/management/LibraryVO.h"
#include "engine/core/Log.h"
#include "framework/data/SerializationUtil.h"
#include "games/lotto/records/PowerBallConfigVO.h"
#include "games/powerball/ViewPowerBallInitData.h"
#include "path/data/PowerBallGameDataVO.h"
#include "path/nodes/PathNodeGameWaits.h"
#include "path/nodes/PathNodePowerBallCard.h"
#include "path/nodes/PathNodeProviderRecords.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

// The two packages list the same asset keys and differ in RelativePath, 1X against 2X, so an asset
// added to one needs its counterpart in the other. The top-level Key has the same text as
// LIBRARY_KEY in the header; change both together.
const char* const PathNodeProviderPowerBallCard::LIBRARY_JSON =
    R"({"Key":"LibraryGVKPowerBallDaytime","Packages":{
"Package1X":{"PackageLookupID":"LibraryGVKPowerBallDaytime_Package1X","Key":"Package1X","Type":1,
 "AssetBundle":{"BytesTotal":264815,"MD5":"D91FF942F2956178793ED070A40FAE66","Version":7},
 "Assets":{
  "LibraryGVKPowerBallDaytimeBG_TUSpriteLookup.prefab":{"Key":"LibraryGVKPowerBallDaytimeBG_TUSpriteLookup.prefab","RelativePath":"LibraryGVKPowerBallDaytimeBG1X_TUSpriteLookup.prefab"},
  "LibraryGVKPowerBallDaytimeUI_TUSpriteLookup.prefab":{"Key":"LibraryGVKPowerBallDaytimeUI_TUSpriteLookup.prefab","RelativePath":"LibraryGVKPowerBallDaytimeUI1X_TUSpriteLookup.prefab"}}},
"Package2X":{"PackageLookupID":"LibraryGVKPowerBallDaytime_Package2X","Key":"Package2X","Type":1,
 "AssetBundle":{"BytesTotal":526061,"MD5":"72437ADDCEE8A6FA7902F2F0154C3517","Version":7},
 "Assets":{
  "LibraryGVKPowerBallDaytimeBG_TUSpriteLookup.prefab":{"Key":"LibraryGVKPowerBallDaytimeBG_TUSpriteLookup.prefab","RelativePath":"LibraryGVKPowerBallDaytimeBG2X_TUSpriteLookup.prefab"},
  "LibraryGVKPowerBallDaytimeUI_TUSpriteLookup.prefab":{"Key":"LibraryGVKPowerBallDaytimeUI_TUSpriteLookup.prefab","RelativePath":"LibraryGVKPowerBallDaytimeUI2X_TUSpriteLookup.prefab"}}}}})";

std::shared_ptr<Tarsil::AssetManagement::LibraryVO> PathNodeProviderPowerBallCard::PrepAssetBundleLibVO(
    const std::string& assetBundleData, const std::string& assetBundlePrefix) {
    auto library =
        Tarsil::Data::SerializationUtil::DeserializeFromJSONString<Tarsil::AssetManagement::LibraryVO>(
            assetBundleData);
    const auto manager = Tarsil::AssetManagement::AssetManager::ExistingInstance();
    // Without an asset manager the record is returned unregistered and with no bundle URL set. A
    // null record is returned as null, and Create passes it on to the init data.
    if (!library || !manager) return library;
    const auto& app = AppContent::Instance()->AppData;
    const std::string host = app && app->Config ? app->Config->ExternalBundleHostURL : std::string();
    // One slash between the parts: a host that ends in one (as configured hosts do) would otherwise
    // give "//", which a strict host answers with 404.
    std::string base = host + assetBundlePrefix;
    // The empty test must come first, because back() on an empty string is undefined. A host
    // ending in "/" with an empty prefix stays as it is, one without gets the slash, and an empty
    // host and prefix give "/".
    if (base.empty() || base.back() != '/') base += "/";
    // The URL is set on each call that gets this far, even when the key is already registered, so
    // a changed host takes effect. Registration happens once per key; on later calls the returned
    // record is the one just read, not the registered one.
    manager->SetLibraryAssetBundlesURL(library->Key, base + manager->CurrentAssetPlatform() + "/");
    if (!manager->HasLibraryVO(library->Key)) manager->AddLibraryVO(library);
    return library;
}

std::shared_ptr<IPathNode> PathNodeProviderPowerBallCard::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>& pathData,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    auto cache = PathNodeProviderRecords::CacheRecord(CACHE_GROUP);
    auto tracking = PathNodeProviderRecords::GameTracking();
    auto data = std::dynamic_pointer_cast<AppLobby::PowerBallGameDataVO>(nodeData);
    if (!data)
        return Make<PathNodeGameWaits>(controller, "PathNodePowerBallCard",
                                       "the node data is not a PowerBallGameDataVO", cache, tracking);
    auto config = std::make_shared<Data::PowerBallConfigVO>(*data);
    // The empty prefix places the platform folder directly under the configured bundle host.
    auto library = PrepAssetBundleLibVO(LIBRARY_JSON, "");
    auto initData = std::make_shared<Game::PowerBall::ViewPowerBallInitData>(pathData, data, config, cache,
                                                                             library, true);
    return Make<PathNodePowerBallCard>(controller, initData, cache, tracking);
}

}  // namespace Vexlo::Lotto::Path
