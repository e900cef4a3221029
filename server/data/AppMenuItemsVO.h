#pragma once

#include <string>

#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// Which items of the app menu the configuration switches off; every item it does not name is on.
class AppMenuItemsVO : public Tarsil::Data::TAbstractDataVO {
public:
    using ItemStates = Tarsil::Data::OrderedMap<std::string, bool>;

    AppMenuItemsVO() = default;
    explicit AppMenuItemsVO(ItemStates appMenuItemStates)
        : m_AppMenuItemStates(std::move(appMenuItemStates)) {}

    bool IsEnabled(const std::string& key) const;

private:
    ItemStates m_AppMenuItemStates;
};

}  // namespace Vexlo::Lotto::Data
