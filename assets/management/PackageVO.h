#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/management/AssetBundleVO.h"
#include "assets/management/AssetPackageTypeEnum.h"
#include "assets/management/AssetVO.h"
#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::AssetManagement {

class LibraryVO;

// One variant of a library: built-in resources or one downloaded asset bundle.
class PackageVO : public Data::TAbstractDataVO {
public:
    static constexpr const char* DELETION_PACKAGE_SUFFIX = "_PENDING_DELETION";

    std::string PackageLookupID;
    std::string Key;
    AssetPackageTypeEnum Type = AssetPackageTypeEnum::INTERNAL;
    std::shared_ptr<AssetBundleVO> AssetBundle;
    Data::OrderedMap<std::string, std::shared_ptr<AssetVO>> Assets;
    // Set when the package is selected for its library (not stored); held weakly, the library owns it.
    std::weak_ptr<::Tarsil::AssetManagement::LibraryVO> LibraryVO;
    bool IsPrimedForDeletion = false;

    static constexpr auto Fields() {
        return FieldTable(Field("PackageLookupID", &PackageVO::PackageLookupID),
                          Field("Key", &PackageVO::Key), Field("Type", &PackageVO::Type),
                          Field("AssetBundle", &PackageVO::AssetBundle), Field("Assets", &PackageVO::Assets));
    }

protected:
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Tarsil::AssetManagement
