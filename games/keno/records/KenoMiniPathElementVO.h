#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One mini-path choice of a keno path element's "miniPaths".
class KenoMiniPathElementVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char STATUS_AVAILABLE[] = "available";
    static constexpr char STATUS_IN_PROGRESS[] = "inProgress";
    static constexpr char STATUS_COMPLETE[] = "completed";

    int32_t Id = 0;
    std::string Name;
    std::string Status;
    // The choice card's image.
    std::string URL;
    // The downloaded thumbnail; set by the choices screen, never read.
    std::shared_ptr<Engine::Texture2D> Texture;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("id", &KenoMiniPathElementVO::Id),
                          ReadOnly("name", &KenoMiniPathElementVO::Name),
                          ReadOnly("status", &KenoMiniPathElementVO::Status),
                          ReadOnly("thumbnailImagePath", &KenoMiniPathElementVO::URL));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
