#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {
class ConfigVO;
}

namespace Vexlo::Keno {

// The keno clock's settings, taken from the app configuration.
class KenoControllerInitData : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr float DEFAULT_SECONDS = 5.0f;

    // Seconds before the shutdown under which no further node is started; 5 when not above 0.
    float TimeForActivitiesThreshold = DEFAULT_SECONDS;
    // Seconds between checks while the drawing is live; 5 when not above 0.
    float CheckKenoPathInterval = DEFAULT_SECONDS;
    std::vector<Engine::Color> CardColors;

    static std::shared_ptr<KenoControllerInitData> FromConfig(const Lotto::Data::ConfigVO& config);
};

}  // namespace Vexlo::Keno
