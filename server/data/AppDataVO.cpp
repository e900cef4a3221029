#include "server/data/AppDataVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "framework/data/SerializationException.h"
#include "games/keno/records/KenoModeGamePlayVO.h"
#include "games/lotto/records/LottoModeGamePlayVO.h"
#include "lobby/records/DailyPrizeVO.h"
#include "rewards/vip/VexloLevelsVO.h"
#include "server/data/MidTierServiceUrlsVO.h"
#include "server/data/ZombluModeGamePlayVO.h"

namespace Vexlo::Lotto::Data {

using Tarsil::Ads::Data::AdNetworkVO;
using Tarsil::Ads::Data::AdType;
using Tarsil::Ads::Data::AdUnitVO;
using Tarsil::Ads::Data::AdWaterfallVO;

void AppDataVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode != 0) return;
    Tarsil::Data::ReadFields(*this, Fields());
    if (!m_AppConfigs)
        throw Tarsil::Data::SerializationException("[AppDataVO] - the configuration has no appConfigs");
    Launch = m_AppConfigs->Launch;
    Config = m_AppConfigs->Config;
    Api = m_AppConfigs->Api;
    Copy = m_AppConfigs->Copy;
}

std::shared_ptr<AdWaterfallVO> AppDataVO::GetPlacement(const std::string& placementName) const {
    for (const auto& ad : m_Ads) {
        if (!ad || ad->Name() != placementName) continue;
        AdWaterfallVO::NetworkList networks;
        for (const auto& network : ad->Networks())
            if (network) networks.push_back(Make<AdNetworkVO>(network->Name(), network->AdUnitId()));
        return Make<AdWaterfallVO>(placementName, std::move(networks), ad->AdType());
    }
    return Make<AdWaterfallVO>(placementName, AdWaterfallVO::NetworkList{}, AdType::Null);
}

std::vector<std::shared_ptr<AdUnitVO>> AppDataVO::GetAdsForNetwork(const std::string& network) const {
    std::vector<std::shared_ptr<AdUnitVO>> units;
    for (const auto& ad : m_Ads) {
        if (!ad) continue;
        for (const auto& entry : ad->Networks())
            if (entry && entry->Name() == network)
                units.push_back(Make<AdUnitVO>(ad->Name(), entry->AdUnitId(), ad->AdType()));
    }
    return units;
}

Tarsil::Data::OrderedMap<std::string, std::string> AppDataVO::GetAdsForNetwork(const std::string& network,
                                                                               AdType adType) const {
    Tarsil::Data::OrderedMap<std::string, std::string> units;
    for (const auto& ad : m_Ads) {
        if (!ad || ad->AdType() != adType) continue;
        for (const auto& entry : ad->Networks())
            if (entry && entry->Name() == network && !units.ContainsKey(ad->Name()))
                units.Add(ad->Name(), entry->AdUnitId());
    }
    return units;
}

}  // namespace Vexlo::Lotto::Data
