#include "ads/app/AdNetworkHeartBeatSRVO.h"

#include "framework/data/SerializationUtil.h"

namespace Vexlo::Lotto::Ads::Data {

void AdNetworkHeartBeatSRVO::DeserializeProperties() {
    BaseServerDataVO::DeserializeProperties();
    if (!IsStatusOk()) return;
    auto s = Serialization();
    // Under "ok" a missing list reads empty; only another status leaves the lists absent.
    auto read = [&](const char* key) -> Transactions { return s->DeserializeListVO<AdTransactionVO>(key); };
    TapjoyTransactions = read("TapjoyTransactions");
    AdColonyTransactions = read("AdColonyTransactions");
    VungleTransactions = read("VungleTransactions");
    AppLovinTransactions = read("ApplovinTransactions");
    FyberTransactions = read("FyberTransactions");
    MoPubTransactions = read("MoPubTransactions");
}

}  // namespace Vexlo::Lotto::Ads::Data
