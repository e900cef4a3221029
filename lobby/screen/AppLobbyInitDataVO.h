#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {
class AppLobbyLayoutDataVO;
class AppLobbyTileDataVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::AppLobby {

// What one lobby show hands its screen; read-only once built.
class AppLobbyInitDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    using Tiles = std::vector<std::shared_ptr<Data::AppLobbyTileDataVO>>;
    using Layout = std::vector<std::shared_ptr<Data::AppLobbyLayoutDataVO>>;

    AppLobbyInitDataVO(Tiles mainTiles, Tiles completedMainTiles, Tiles sidebarTiles, Layout mainTileLayout,
                       Tiles autoRefreshTimes, bool isFirstDailyLaunch)
        : MainTiles(std::move(mainTiles)),
          CompletedMainTiles(std::move(completedMainTiles)),
          SidebarTiles(std::move(sidebarTiles)),
          MainTileLayout(std::move(mainTileLayout)),
          AutoRefreshTimes(std::move(autoRefreshTimes)),
          IsFirstDailyLaunch(isFirstDailyLaunch) {}

    const Tiles MainTiles;
    const Tiles CompletedMainTiles;
    const Tiles SidebarTiles;
    const Layout MainTileLayout;
    // Day-parted tiles that start later; the screen rebuilds the lobby when one starts.
    const Tiles AutoRefreshTimes;
    const bool IsFirstDailyLaunch;
};

}  // namespace Vexlo::Lotto::AppLobby
