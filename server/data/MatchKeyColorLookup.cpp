/*
 * Stores tile colours under lower-cased keys, so lookups by tile id match any letter case in the
 * configuration.
 */
#include "server/data/MatchKeyColorLookup.h"

#include <cctype>

#include "framework/util/ColorUtil.h"

namespace Vexlo::Lotto::Data {

namespace {

std::string ToLower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

MatchKeyColorLookup::MatchKeyColorLookup(const Tarsil::Data::OrderedMap<std::string, std::string>& lookup) {
    for (const auto& [key, value] : lookup) {
        // Lower-casing here is what makes "TileId_7" reachable, since lookups build "tileid_7".
        m_Lookup.Add(ToLower(key), value);
    }
}

std::string MatchKeyColorLookup::GetLookupKeyFromTileId(int32_t tileId) {
    return "tileid_" + std::to_string(tileId);
}

bool MatchKeyColorLookup::ContainsOverride(int32_t tileId) const {
    return m_Lookup.ContainsKey(GetLookupKeyFromTileId(tileId));
}

Engine::Color MatchKeyColorLookup::GetOverride(int32_t tileId) const {
    // Colour text is parsed on each call, so malformed text shows up here, not at construction.
    return Tarsil::Util::ColorUtil::HexToColor24(m_Lookup.At(GetLookupKeyFromTileId(tileId)));
}

}  // namespace Vexlo::Lotto::Data
