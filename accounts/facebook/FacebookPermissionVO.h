#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Facebook {

// One entry of the player's permissions.
class FacebookPermissionVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string PermissionID;
    std::string Status;
    // Only the exact state "granted" grants.
    bool IsGranted() const { return Status == "granted"; }

    static constexpr auto Fields() {
        return FieldTable(Field("permission", &FacebookPermissionVO::PermissionID),
                          Field("status", &FacebookPermissionVO::Status));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Facebook
