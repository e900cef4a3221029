#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/management/PackageVO.h"
#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::AssetManagement {

// A library: one package per asset variant, by package key.
class LibraryVO : public Data::TAbstractDataVO {
public:
    std::string Key;
    Data::OrderedMap<std::string, std::shared_ptr<PackageVO>> Packages;
    // Set only on records built for deleting cached bundles (not stored).
    bool IsPrimedForDeletion = false;

    static constexpr auto Fields() {
        return FieldTable(Field("Key", &LibraryVO::Key), Field("Packages", &LibraryVO::Packages));
    }

protected:
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Tarsil::AssetManagement
