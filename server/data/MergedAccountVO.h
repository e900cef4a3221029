#pragma once

#include <memory>

#include "framework/data/TAbstractDataVO.h"
#include "server/data/MergedAccountDetailsVO.h"

namespace Vexlo::Lotto::Data {

// The outcome of merging two accounts: the one deleted and the one kept.
class MergedAccountVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::shared_ptr<MergedAccountDetailsVO> m_voDeletedAccount;
    std::shared_ptr<MergedAccountDetailsVO> m_voFinalAccount;

    static constexpr auto Fields() {
        return FieldTable(Field("deletedAccount", &MergedAccountVO::m_voDeletedAccount),
                          Field("finalAccount", &MergedAccountVO::m_voFinalAccount));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
