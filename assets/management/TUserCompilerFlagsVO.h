#pragma once

#include <string>

#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::AssetManagement {

// Named compiler flags of one developer's settings, on or off. Tooling only: the app never reads it.
class TUserCompilerFlagsVO : public Data::TAbstractDataVO {
public:
    Data::OrderedMap<std::string, bool> Flags;

    static constexpr auto Fields() { return FieldTable(Field("Flags", &TUserCompilerFlagsVO::Flags)); }

    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Tarsil::AssetManagement
