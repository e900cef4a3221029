/*
 * Copies the clock's settings out of the app configuration, replacing unusable durations with the
 * default.
 */
#include "games/keno/clock/KenoControllerInitData.h"

#include "server/data/ConfigVO.h"

namespace Vexlo::Keno {

std::shared_ptr<KenoControllerInitData> KenoControllerInitData::FromConfig(
    const Lotto::Data::ConfigVO& config) {
    auto data = Make<KenoControllerInitData>();
    const float threshold = config.KenoTimeForActivitiesThreshold();
    // Zero or less gives 5, while 7.5 stays 7.5; the interval below follows the same rule.
    data->TimeForActivitiesThreshold = threshold > 0 ? threshold : DEFAULT_SECONDS;
    const float interval = config.KenoCheckPathRepeatInterval();
    data->CheckKenoPathInterval = interval > 0 ? interval : DEFAULT_SECONDS;
    data->CardColors = config.KenoCardColors;
    return data;
}

}  // namespace Vexlo::Keno
