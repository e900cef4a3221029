/*
 * Declares a data record that carries a list of library records; its field table names the list
 * once, and both directions of serialization work from that table.
 */
#pragma once

#include <memory>
#include <vector>

#include "assets/management/LibraryVO.h"
#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::AssetManagement {

// Libraries delivered together.
class AggregateLibrariesVO : public Data::TAbstractDataVO {
public:
    std::vector<std::shared_ptr<LibraryVO>> Libraries;

    static constexpr auto Fields() {
        return FieldTable(Field("Libraries", &AggregateLibrariesVO::Libraries));
    }

protected:
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Tarsil::AssetManagement
