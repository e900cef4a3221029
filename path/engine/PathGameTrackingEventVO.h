#pragma once

#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The names of a game node's tracking events. All but the catch-all start event may hold
// TRACKING_NAME_TOKEN, which the node replaces with its tracking name.
class PathGameTrackingEventVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char TRACKING_NAME_TOKEN[] = "{TRACKING_NAME}";

    PathGameTrackingEventVO() = default;
    PathGameTrackingEventVO(std::string gameStartCatchAllEventName, std::string gameStartEventName,
                            std::string gameSubmitSuccessEventName, std::string gameSubmitFailureEventName,
                            std::string contestEnteredEventName);

    std::string GameStartCatchAllEventName;
    std::string GameStartEventName;
    std::string GameSubmitSuccessEventName;
    std::string GameSubmitFailureEventName;
    std::string ContestEnteredEventName;
};

}  // namespace Vexlo::Lotto::Data
