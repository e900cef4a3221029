/*
 * Builds the 2.0 call that plays a lobby tile and parses its answer into Response. The three
 * constructors chain by delegation, so tile, game and load date are added first, then the picks,
 * then the secondary picks; EndpointCatalogueTest checks that query order.
 */
#include "server/net/services/PlayTileService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Data::ServerConstants;

PlayTileService::PlayTileService(const std::shared_ptr<Data::PathDataVO>& pathData, int32_t gameId,
                                 const std::string& loadDate)
    : BaseLotto20Service(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_DS_PLAY_TILE);
    // A null path is sent as tile id 0 rather than dereferenced.
    AddParam("tileId", pathData ? pathData->PathId : 0);
    AddParam("gameId", gameId);
    AddParam("loadDate", loadDate);
}

PlayTileService::PlayTileService(const std::shared_ptr<Data::PathDataVO>& pathData, int32_t gameId,
                                 const std::string& loadDate, const std::vector<int32_t>& lottoCardPicks)
    : PlayTileService(pathData, gameId, loadDate) {
    const std::string picks = GetPicksCSV(lottoCardPicks);
    // An empty list leaves the parameter out altogether instead of sending it blank.
    if (!picks.empty()) AddParam("lottoCardPicks", picks);
}

PlayTileService::PlayTileService(const std::shared_ptr<Data::PathDataVO>& pathData, int32_t gameId,
                                 const std::string& loadDate, const std::vector<int32_t>& lottoCardPicks,
                                 const std::vector<int32_t>& lottoCardSecondaryPicks)
    : PlayTileService(pathData, gameId, loadDate, lottoCardPicks) {
    const std::string secondary = GetPicksCSV(lottoCardSecondaryPicks);
    if (!secondary.empty()) AddParam("secondaryPicks", secondary);
}

std::string PlayTileService::GetPicksCSV(const std::vector<int32_t>& picks) {
    std::string csv;
    for (int32_t pick : picks)
        csv += std::to_string(pick) + ",";
    // Picks {3, 1} have grown to "3,1," here and become "3,1"; the check is needed because
    // pop_back on an empty string is undefined.
    if (!csv.empty()) csv.pop_back();
    return csv;
}

std::string PlayTileService::ToString() const {
    return "Vexlo.Lotto.Net.PlayTileService";
}

bool PlayTileService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Replaced before parsing, so Response holds this answer's record even when false is returned.
    Response = Make<Data::PlayTileServiceResponseVO>();
    return DeserializeVO(Response, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
