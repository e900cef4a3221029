/*
 * Holds the id and chip amount of one transaction and names both in a table that writing and
 * reading share.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Ads::Data {

// One ad-network reward transaction of the heartbeat answer.
class AdTransactionVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string TransactionID;
    int32_t Chips = 0;

    // A new member needs an entry here, or neither direction carries it.
    static constexpr auto Fields() {
        return FieldTable(Field("TransactionID", &AdTransactionVO::TransactionID),
                          Field("Chips", &AdTransactionVO::Chips));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Ads::Data
