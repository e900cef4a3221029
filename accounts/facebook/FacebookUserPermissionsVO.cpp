/*
 * Reads and writes the permission list and, after a read, indexes it by permission name.
 */
#include "accounts/facebook/FacebookUserPermissionsVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Facebook {

void FacebookUserPermissionsVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void FacebookUserPermissionsVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    std::map<std::string, std::shared_ptr<FacebookPermissionVO>> map;
    for (const auto& entry : m_PermissionsList) {
        if (!entry || entry->PermissionID.empty()) continue;
        map.emplace(entry->PermissionID, entry);
    }
    // Assigned even when the list is empty, so an empty map means "read, nothing found" while no
    // map means "not read yet".
    Permissions = std::move(map);
}

void FacebookUserPermissionsVO::DisposeSelf() {
    m_PermissionsList.clear();
    if (Permissions) Permissions->clear();
    TAbstractDataVO::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Facebook
