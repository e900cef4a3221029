#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One contest entry a keno card earned, shown as a badge.
class KenoContestEntryVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char TYPE_EXTRA_ENTRY[] = "Weekly Award";
    static constexpr char TYPE_SUPER_PRIZE[] = "Contest";

    std::string Name;
    int32_t Count = 0;
    // TYPE_EXTRA_ENTRY when Name contains "Weekly Award" (case-sensitive), else TYPE_SUPER_PRIZE; an
    // entry without a name is a contest entry.
    std::string Type;

    static constexpr auto Fields() {
        return FieldTable(Field("name", &KenoContestEntryVO::Name),
                          Field("count", &KenoContestEntryVO::Count));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
