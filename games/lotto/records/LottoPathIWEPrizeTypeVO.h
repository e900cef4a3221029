/*
 * Holds an id, a name and a description that are read from JSON. Fields() ties each key to its
 * member, and DeserializeProperties passes that table to the shared reader, so a new value needs
 * both a member and a table entry.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The prize type of a path game's instant-win prize.
class LottoPathIWEPrizeTypeVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t ID = 0;
    std::string Name;
    std::string Description;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("id", &LottoPathIWEPrizeTypeVO::ID),
                          ReadOnly("name", &LottoPathIWEPrizeTypeVO::Name),
                          ReadOnly("description", &LottoPathIWEPrizeTypeVO::Description));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
