#pragma once

#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::AssetManagement {

// The resource paths of the library records built into the app.
class AssetManagerVO : public Data::TAbstractDataVO {
public:
    std::vector<std::string> InitialAssetLibraries;

    static constexpr auto Fields() {
        return FieldTable(Field("InitialAssetLibraries", &AssetManagerVO::InitialAssetLibraries));
    }

protected:
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Tarsil::AssetManagement
