#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookPermissionVO.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Facebook {

// The answer of the permissions read: the entries as received, and a map from permission name to
// entry, none until the first read.
class FacebookUserPermissionsVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::optional<std::map<std::string, std::shared_ptr<FacebookPermissionVO>>> Permissions;

    const std::vector<std::shared_ptr<FacebookPermissionVO>>& PermissionsList() const {
        return m_PermissionsList;
    }

    static constexpr auto Fields() {
        return FieldTable(Field("data", &FacebookUserPermissionsVO::m_PermissionsList));
    }
    void SerializeProperties() override;
    // Replaces the list and builds a new map. An entry without a name is skipped; of two entries of
    // one name the first is kept.
    void DeserializeProperties() override;

protected:
    void DisposeSelf() override;

private:
    std::vector<std::shared_ptr<FacebookPermissionVO>> m_PermissionsList;
};

}  // namespace Vexlo::Lotto::Facebook
