#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/keno/records/KenoModeGamePlayVO.h"
#include "server/data/AppDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

// The configuration's keno pay lists; none before the configuration has come.
inline std::shared_ptr<const Data::KenoModeGamePlayVO> KenoPayLists() {
    const auto& data = AppContent::Instance()->AppData;
    return data ? data->GamePlayKenoMode : nullptr;
}

// A pay list entry for a count of matches; a count the list has no entry for pays nothing (the
// drawing screen reports such server data once).
inline uint64_t PayoutFor(const std::vector<uint64_t>* payouts, int32_t matches) {
    if (!payouts || matches < 0 || static_cast<size_t>(matches) >= payouts->size()) return 0;
    return (*payouts)[static_cast<size_t>(matches)];
}

}  // namespace Vexlo::Lotto::UI
