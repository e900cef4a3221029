#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The saved attribution record, so that one sign-on payload is handled once.
class StoredAppsFlyerConversionDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    // The last encrypted sign-on payload of the attribution service that the app handled.
    std::string ENCSSO;

    static constexpr auto Fields() {
        return FieldTable(Field("ENCSSO", &StoredAppsFlyerConversionDataVO::ENCSSO));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
