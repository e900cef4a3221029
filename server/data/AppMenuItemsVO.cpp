#include "server/data/AppMenuItemsVO.h"

namespace Vexlo::Lotto::Data {

bool AppMenuItemsVO::IsEnabled(const std::string& key) const {
    const bool* state = m_AppMenuItemStates.Find(key);
    return state ? *state : true;
}

}  // namespace Vexlo::Lotto::Data
