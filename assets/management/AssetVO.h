#pragma once

#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::AssetManagement {

// One asset of a package: the key code asks for it by, and its name inside the bundle or resources.
class AssetVO : public Data::TAbstractDataVO {
public:
    std::string Key;
    std::string RelativePath;
    // Lookup id of the package whose copy of the asset is registered (not stored).
    std::string RuntimePackageLookupID;

    static constexpr auto Fields() {
        return FieldTable(Field("Key", &AssetVO::Key), Field("RelativePath", &AssetVO::RelativePath));
    }

protected:
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Tarsil::AssetManagement
