#pragma once

#include <memory>
#include <vector>

#include "server/data/AccountMergeSuggestionVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the Facebook connection; a refused connection may offer accounts to merge.
class ConnectFacebookSRVO : public BaseServer20DataVO {
public:
    std::vector<std::shared_ptr<AccountMergeSuggestionVO>> MergeData;

    static constexpr auto Fields() { return FieldTable(Field("mergeData", &ConnectFacebookSRVO::MergeData)); }
    // The envelope, then the merge offers only when it reports an error.
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
