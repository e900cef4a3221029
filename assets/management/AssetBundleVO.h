#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::AssetManagement {

// The bundle file of an external package.
class AssetBundleVO : public Data::TAbstractDataVO {
public:
    int64_t BytesTotal = 0;
    // Expected content hash text of the bundle file, as the disk cache keeps it; none when absent.
    std::optional<std::string> MD5;
    int32_t Version = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("BytesTotal", &AssetBundleVO::BytesTotal), Field("MD5", &AssetBundleVO::MD5),
                          Field("Version", &AssetBundleVO::Version));
    }

protected:
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Tarsil::AssetManagement
