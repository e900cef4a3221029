/*
 * Reads a card count from an untyped message and, for 1 or more, sends a notice with the close
 * callback through the keno path mediator.
 */
#include "results/keno/KenoPreDrawNotice.h"

#include <cstdint>

#include "assets/services/BaseMediator.h"
#include "assets/services/MediatorConstants.h"
#include "games/keno/records/KenoLiveDrawNotificationVO.h"
#include "shell/context/AppContent.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::UI {

// std::any_cast matches the exact type only, hence one try for each integer type; a double or a
// uint64_t falls through to 0.
int64_t KenoPreDrawNotice::CardsPlayed(const Mediator::MessageData& data) {
    if (const auto* i = std::any_cast<int32_t>(&data)) return *i;
    if (const auto* l = std::any_cast<int64_t>(&data)) return *l;
    if (const auto* u = std::any_cast<uint32_t>(&data)) return *u;
    return 0;
}

bool KenoPreDrawNotice::Send(BaseLottoUGUIController& screen, const Mediator::MessageData& data,
                             std::function<void()> close) {
    if (CardsPlayed(data) < 1) return false;
    const auto& mediator = AppContent::Instance()->KenoPathMediator();
    if (!mediator) return false;
    auto notice = Make<Data::KenoLiveDrawNotificationVO>();
    notice->Redirect = true;
    notice->Dismiss = true;
    // Moved only after both early returns. When Send returns false, the callback has not been run
    // or passed on.
    notice->RedirectCallback = std::move(close);
    screen.SendMessage(*mediator, Data::MediatorConstants::SHOW_KENO_PRE_LIVE_DRAW_NOTIFICATION,
                       Mediator::MessageData(notice));
    return true;
}

}  // namespace Vexlo::Lotto::UI
