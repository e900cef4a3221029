#pragma once

#include <memory>
#include <vector>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Common::Promo {
class PromoLaunchActivityVO;
class PromoTransactionVO;
}  // namespace Vexlo::Common::Promo

namespace Vexlo::Lotto::PostLogin {

// What the post-login checks read of the pending promo check once it has completed.
class IPendingPromoKeysCommand : public Tarsil::Command::AbstractCommand {
public:
    using Transactions = std::vector<std::shared_ptr<::Vexlo::Common::Promo::PromoTransactionVO>>;
    using LaunchActivities = std::vector<std::shared_ptr<::Vexlo::Common::Promo::PromoLaunchActivityVO>>;

    virtual const Transactions& GetTransactions() const = 0;
    virtual const LaunchActivities& GetLaunchActivities() const = 0;
    virtual bool UserNeedsUpgrade() const = 0;
};

}  // namespace Vexlo::Lotto::PostLogin
