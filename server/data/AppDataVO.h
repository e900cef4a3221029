#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/app/LottoAdVO.h"
#include "ads/framework/AdType.h"
#include "ads/framework/AdUnitVO.h"
#include "ads/framework/AdWaterfallVO.h"
#include "framework/data/OrderedMap.h"
#include "server/data/ApiVO.h"
#include "server/data/AppConfigsVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LaunchVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

class DailyPrizeVO;
class KenoModeGamePlayVO;
class LottoModeGamePlayVO;
class MidTierServiceUrlsVO;
class VexloLevelsVO;
class ZombluModeGamePlayVO;

// The app configuration answer, held for the whole run. Besides its records it answers the
// advertising subsystem's questions about the configured placements.
class AppDataVO : public BaseServer20DataVO {
public:
    using AdList = std::vector<std::shared_ptr<Ads::Data::LottoAdVO>>;

    std::shared_ptr<LaunchVO> Launch;
    std::shared_ptr<ConfigVO> Config;
    std::shared_ptr<ZombluModeGamePlayVO> GamePlayZombluMode;
    std::shared_ptr<LottoModeGamePlayVO> GamePlayLottoMode;
    std::shared_ptr<KenoModeGamePlayVO> GamePlayKenoMode;
    std::shared_ptr<ApiVO> Api;
    AppConfigsVO::CopyMap Copy;
    std::shared_ptr<VexloLevelsVO> VexloLevels;
    std::shared_ptr<DailyPrizeVO> DailyPrize;
    bool IsMaintenanceMode = false;

    const AdList& Ads() const { return m_Ads; }
    void SetAds(AdList value) { m_Ads = std::move(value); }
    const std::shared_ptr<MidTierServiceUrlsVO>& MidTierServiceUrls() const { return m_MidTierServiceUrls; }
    void SetMidTierServiceUrls(const std::shared_ptr<MidTierServiceUrlsVO>& value) {
        m_MidTierServiceUrls = value;
    }

    // The waterfall of the first placement of that exact name; a placement the configuration
    // lacks gives type Null and no networks.
    std::shared_ptr<Tarsil::Ads::Data::AdWaterfallVO> GetPlacement(const std::string& placementName) const;
    // Every ad unit of one network, over all placements in order.
    std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>> GetAdsForNetwork(
        const std::string& network) const;
    // Placement name to ad unit id for the placements of one type; the first id of a name counts.
    Tarsil::Data::OrderedMap<std::string, std::string> GetAdsForNetwork(
        const std::string& network, Tarsil::Ads::Data::AdType adType) const;

    // Launch, Config, Api and Copy are not keys of their own: they come from "appConfigs".
    static constexpr auto Fields() {
        return FieldTable(
            Field("appConfigs", &AppDataVO::m_AppConfigs),
            Field("isMaintenanceMode", &AppDataVO::IsMaintenanceMode),
            Field("zombluMode", &AppDataVO::GamePlayZombluMode),
            Field("lottoMode", &AppDataVO::GamePlayLottoMode),
            Field("kenoMode", &AppDataVO::GamePlayKenoMode), Field("vexloLevels", &AppDataVO::VexloLevels),
            Field("adPlacements", &AppDataVO::m_Ads), Field("dailyPrize", &AppDataVO::DailyPrize),
            Field("midtierServiceUrls", &AppDataVO::m_MidTierServiceUrls));
    }
    // The envelope, then, when it reports no error, the fields; an answer without "appConfigs" fails.
    void DeserializeProperties() override;

private:
    AdList m_Ads;
    std::shared_ptr<AppConfigsVO> m_AppConfigs;
    std::shared_ptr<MidTierServiceUrlsVO> m_MidTierServiceUrls;
};

}  // namespace Vexlo::Lotto::Data
