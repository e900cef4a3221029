#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookReadRequestVO.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Facebook {

// The answer of the app-requests read.
class FacebookReadRequestsVO : public Tarsil::Data::TAbstractDataVO {
public:
    // Replaced by each read; empty before the first.
    std::vector<std::shared_ptr<FacebookReadRequestVO>>& ReadRequests() { return readRequests; }

    static constexpr auto Fields() {
        return FieldTable(Field("data", &FacebookReadRequestsVO::readRequests));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    std::vector<std::shared_ptr<FacebookReadRequestVO>> readRequests;
};

}  // namespace Vexlo::Lotto::Facebook
