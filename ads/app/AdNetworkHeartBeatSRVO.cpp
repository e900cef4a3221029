#include "ads/app/AdNetworkHeartBeatSRVO.h"

#include "framework/data/SerializationUtil.h"

namespace Vexlo::Lotto::Ads::Data {

void AdNetworkHeartBeatSRVO::DeserializeProperties() {
    BaseServerDataVO::DeserializeProperties();
    if (!IsStatusOk()) return;
    auto s = Serialization();
    auto read = [&](const char* key) -> Transactions {
        if (!s->HeldTree() || !s->HeldTree()->ContainsKey(key)) return std::nullopt;
        return s->DeserializeListVO<AdTransactionVO>(key);
    };
    TapjoyTransactions = read("TapjoyTransactions");
    AdColonyTransactions = read("AdColonyTransactions");
    VungleTransactions = read("VungleTransactions");
    AppLovinTransactions = read("ApplovinTransactions");
    FyberTransactions = read("FyberTransactions");
    MoPubTransactions = read("MoPubTransactions");
}

}  // namespace Vexlo::Lotto::Ads::Data
