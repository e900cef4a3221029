/*
 * Turns the server's flat step object into a record by running the header's key tables in turn,
 * then fills in the values that later code relies on. Advertisement types and the second view of
 * the prize are read by hand between the tables. The small queries at the top derive their answers
 * from the stored members on each call, so they follow later setter calls too.
 */
#include "path/data/PathElementDataVO.h"

#include <fmt/format.h>

#include "assets/services/DateTimeUtil.h"
#include "framework/data/FieldTableSerialization.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/keno/records/KenoMiniPathElementVO.h"
#include "games/lotto/records/LottoPathIWEPrizeVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/LoaderConfigVO.h"
#include "path/data/PathGamePaytableElemenVO.h"
#include "path/data/TicTacToeCardVO.h"
#include "path/data/UserUpgradeDataVO.h"
#include "path/data/VexloPrizeVO.h"
#include "path/data/VoravAveviCardPathElementVO.h"
#include "path/load/RewardedAdVO.h"

namespace Vexlo::Lotto::Data {

namespace {
// The space belongs to the separator: "a, b" gives two pieces, but "a,b" stays one.
constexpr std::string_view AD_TYPE_SEPARATOR = ", ";

// The non-empty pieces between the separators, in order.
std::vector<std::string> SplitAdTypes(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // The bound includes the size, since a text ending in a separator leaves start equal to it;
    // substr accepts that and yields an empty piece, which is skipped. "a, , b" gives "a" and "b".
    while (start <= text.size()) {
        const size_t end = text.find(AD_TYPE_SEPARATOR, start);
        const std::string_view piece =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        if (!piece.empty()) pieces.emplace_back(piece);
        if (end == std::string_view::npos) break;
        start = end + AD_TYPE_SEPARATOR.size();
    }
    return pieces;
}
}  // namespace

// Missing texts print as empty ones, so a fresh record gives "[PathElementDataVO: Type=, GameID=0,
// Name=]".
std::string PathElementDataVO::ToString() const {
    return fmt::format("[PathElementDataVO: Type={}, GameID={}, Name={}]", m_Type.value_or(""), m_GameID,
                       m_Name.value_or(""));
}

int32_t PathElementDataVO::PowerNumber() const {
    // The check must come first, because front() on an empty vector is undefined.
    return m_PreviousSecondaryPicks.empty() ? 0 : m_PreviousSecondaryPicks.front();
}

bool PathElementDataVO::IsEndPath() const {
    return !m_Type || m_Type->empty() || *m_Type == TYPE_END_PATH;
}

void PathElementDataVO::DeserializeProperties() {
    const auto s = Serialization();
    Tarsil::Data::ReadFields(*this, Fields());
    // Left as it was when missing or empty.
    const auto adTypes = s->DeserializeElement<std::optional<std::string>>("advertTypes");
    if (adTypes && !adTypes->empty()) m_AdFallback = SplitAdTypes(*adTypes);
    Tarsil::Data::ReadFields(*this, PrizeFields());
    // The same "prize" object again, as the prize with its claim information.
    m_Prize = s->DeserializeElementVO<VexloPrizeVO>("prize");
    Tarsil::Data::ReadFields(*this, KenoFields());
    // Read as a double because a millisecond count overflows 32 signed bits after less than 25
    // days.
    m_KenoDrawingDate = DateTimeUtil::EpochToDateTime(s->DeserializeElement<double>("drawDate"));
    Tarsil::Data::ReadFields(*this, BoardFields());
    // The defaults come after all the reading, so they replace only what the answer left out.
    if (!m_IWEPrizeVO) m_IWEPrizeVO = Make<LottoPathIWEPrizeVO>();
    if (!m_Prize) m_Prize = Make<VexloPrizeVO>();
    // Only a missing type is replaced; an empty one stays empty, and IsEndPath accepts both.
    if (!m_Type) m_Type = TYPE_END_PATH;
}

}  // namespace Vexlo::Lotto::Data
