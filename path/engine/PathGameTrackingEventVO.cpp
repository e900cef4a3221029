/*
 * Moves the five event names of a game node into the record without looking at them; the tracking
 * name token stays in the text until the node sends the event.
 */
#include "path/engine/PathGameTrackingEventVO.h"

#include <utility>

namespace Vexlo::Lotto::Data {

// The parameters share one type, so mixing up success and failure still compiles.
PathGameTrackingEventVO::PathGameTrackingEventVO(std::string gameStartCatchAllEventName,
                                                 std::string gameStartEventName,
                                                 std::string gameSubmitSuccessEventName,
                                                 std::string gameSubmitFailureEventName,
                                                 std::string contestEnteredEventName)
    : GameStartCatchAllEventName(std::move(gameStartCatchAllEventName)),
      GameStartEventName(std::move(gameStartEventName)),
      GameSubmitSuccessEventName(std::move(gameSubmitSuccessEventName)),
      GameSubmitFailureEventName(std::move(gameSubmitFailureEventName)),
      ContestEnteredEventName(std::move(contestEnteredEventName)) {}

}  // namespace Vexlo::Lotto::Data
