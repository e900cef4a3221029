/*
 * Submits the numbers picked on a lotto card for one set item and parses the answer into
 * PlayLottoCardResponse. Both pick lists are turned into comma-separated text by Join before they
 * are added as parameters.
 */
#include "server/net/services/PlayLottoCardService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

PlayLottoCardService::PlayLottoCardService(const std::optional<std::string>& uuid,
                                           const std::optional<std::string>& email,
                                           const std::vector<int32_t>& lottoCardPicks,
                                           int32_t pathGameSetItemId,
                                           const std::vector<int32_t>& secondaryLottoCardPicks)
    : BaseLotto20Service(uuid) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_DS_PLAY_LOTTO_CARD);
    AddParam("lottoCardPicks", Join(lottoCardPicks));
    AddParam("pathGameSetItemId", pathGameSetItemId);
    // Added even when there are no secondary picks; the value is then an empty string.
    AddParam("secondaryPicks", Join(secondaryLottoCardPicks));
}

std::string PlayLottoCardService::ToString() const {
    return "Vexlo.Lotto.Net.PlayLottoCardService";
}

bool PlayLottoCardService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    PlayLottoCardResponse = Make<Data::PlayLottoCardSRVO>();
    return DeserializeVO(PlayLottoCardResponse, data, false, true);
}

// Keeps the order and any duplicates of the input, and checks no ranges. {3, 17, 42} gives
// "3,17,42", {7} gives "7", and an empty list gives "".
std::string PlayLottoCardService::Join(const std::vector<int32_t>& numbers) {
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // Skipping index 0 puts separators only between numbers, with none at either end.
        if (i) out += ',';
        out += std::to_string(numbers[i]);
    }
    return out;
}

}  // namespace Vexlo::Lotto::Net
