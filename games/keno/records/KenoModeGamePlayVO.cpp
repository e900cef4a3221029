/*
 * Reads the keno pay tables out of two configuration lists. Each list entry becomes a map from
 * member name to prizes, and the three tables are then picked by position and name. A malformed
 * entry throws and fails the read, while a table that is merely absent is logged and left empty.
 */
#include "games/keno/records/KenoModeGamePlayVO.h"

#include <map>

#include "engine/core/Log.h"
#include "framework/data/SerializationException.h"
#include "framework/data/SerializationUtil.h"

namespace Vexlo::Lotto::Data {

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using Tarsil::Data::TreePtr;

namespace {
using Table = std::map<std::string, std::vector<uint64_t>>;

// Keeps one map per entry in list order, because Take finds a table by its position.
std::vector<Table> ReadTables(const Tarsil::Data::SerializationHelper& s, const char* key) {
    std::vector<Table> tables;
    for (const TreePtr& object : s.DeserializeList<TreePtr>(key)) {
        if (!object)
            throw SerializationException(std::string("[KenoModeGamePlayVO] - an entry of ") + key +
                                         " is not an object");
        Table table;
        for (const auto& [member, value] : *object) {
            const auto& list = value.AsList();
            if (!list)
                throw SerializationException("[KenoModeGamePlayVO] - " + member + " of " + key +
                                             " is not a list");
            auto& prizes = table[member];
            // A prize that does not fit the unsigned type, such as -1, fails the whole read here.
            for (const auto& prize : *list)
                prizes.push_back(SerializationUtil::ChangeType<uint64_t>(prize));
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

std::vector<uint64_t> Take(const std::vector<Table>& tables, size_t index, const char* member,
                           const char* key) {
    // The index is tested first, so a short or empty list ends at the error line too.
    if (index < tables.size()) {
        if (auto it = tables[index].find(member); it != tables[index].end()) return it->second;
    }
    Engine::Log::Error(std::string("[KenoModeGamePlayVO] - the configuration has no ") + member +
                       " table at " + key + "[" + std::to_string(index) + "]");
    return {};
}
}  // namespace

void KenoModeGamePlayVO::DeserializeProperties() {
    const auto s = Serialization();
    const auto cashTime = ReadTables(*s, "cashTimePayouts");
    const auto standard = ReadTables(*s, "standardPayouts");
    // With only [{"cash": [0, 1]}] in the list this table is filled, and the token table, looked
    // up at index 1, stays empty.
    CashTimeCashPayouts = Take(cashTime, 0, CASH, "cashTimePayouts");
    CashTimeTokenPayouts = Take(cashTime, 1, TOKENS, "cashTimePayouts");
    StandardTimeTokenPayouts = Take(standard, 0, TOKENS, "standardPayouts");
}

}  // namespace Vexlo::Lotto::Data
