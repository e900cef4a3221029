#include "server/net/records/ConnectFacebookSRVO.h"

namespace Vexlo::Lotto::Data {

void ConnectFacebookSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode == 0) return;
    MergeData = Serialization()->DeserializeListVO<AccountMergeSuggestionVO>("mergeData");
}

}  // namespace Vexlo::Lotto::Data
