/*
 * Turns a match count into a prize by indexing a configured list, with 0 for whatever can't be
 * looked up. Both public reads take the same path: fetch the tables anew, then read with a bounds
 * check. The only state kept is one warning flag for each kind of list.
 */
#include "results/keno/KenoPayLists.h"

#include <string>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "games/keno/records/KenoModeGamePlayVO.h"
#include "server/data/AppDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace {

bool s_LoggedTokens = false;
bool s_LoggedCash = false;
const Engine::RestoredOnReset s_Reset{s_LoggedTokens, s_LoggedCash};

// Null until the app content, its data and the keno tables exist. The pointer is borrowed from
// shared data, so callers use it at once and don't store it.
const Data::KenoModeGamePlayVO* Tables() {
    if (!AppContent::InstanceExists()) return nullptr;
    const auto& data = AppContent::Instance()->AppData;
    return data && data->GamePlayKenoMode ? data->GamePlayKenoMode.get() : nullptr;
}

// With 11 entries, 10 reads the last one, while 11 or -1 gives 0. A missing list is logged as
// having 0 entries.
uint64_t Read(const std::vector<uint64_t>* list, int32_t matches, bool& logged, const char* name) {
    if (list && matches >= 0 && static_cast<size_t>(matches) < list->size())
        return (*list)[static_cast<size_t>(matches)];
    if (!logged) {
        logged = true;
        Engine::Log::Warning(std::string("[KenoPayLists] - ") + std::to_string(matches) +
                             " matches lie outside the configured " + name + " pay list (" +
                             std::to_string(list ? list->size() : 0) + " entries); counted as 0");
    }
    return 0;
}

}  // namespace

uint64_t KenoPayLists::StandardTokens(int32_t matches) {
    const auto* tables = Tables();
    return Read(tables ? &tables->StandardTimeTokenPayouts : nullptr, matches, s_LoggedTokens,
                "standard token");
}

uint64_t KenoPayLists::CashTimeCash(int32_t matches) {
    const auto* tables = Tables();
    return Read(tables ? &tables->CashTimeCashPayouts : nullptr, matches, s_LoggedCash, "cash-time cash");
}

}  // namespace Vexlo::Lotto::UI
