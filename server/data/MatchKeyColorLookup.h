#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// Per-tile colour overrides of the match key, from the configuration's "MatchKeyColorLookup":
// "tileid_<id>" (any letter case) -> "0xRRGGBB".
class MatchKeyColorLookup : public Tarsil::Data::TAbstractDataVO {
public:
    MatchKeyColorLookup() = default;
    // Keys are lower-cased; two keys that differ only in case collide and throw
    // std::invalid_argument, as any duplicate key of a dictionary does.
    explicit MatchKeyColorLookup(const Tarsil::Data::OrderedMap<std::string, std::string>& lookup);

    static std::string GetLookupKeyFromTileId(int32_t tileId);
    bool ContainsOverride(int32_t tileId) const;
    // The tile's colour, alpha 1. Ask ContainsOverride first: a tile without an entry throws
    // std::out_of_range, and so does a colour text too short to read.
    Engine::Color GetOverride(int32_t tileId) const;

private:
    Tarsil::Data::OrderedMap<std::string, std::string> m_Lookup;
};

}  // namespace Vexlo::Lotto::Data
