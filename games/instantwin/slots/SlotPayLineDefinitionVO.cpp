/*
 * Reads a pay line's id and rows through the field table, then converts its optional colour text
 * separately.
 */
#include "games/instantwin/slots/SlotPayLineDefinitionVO.h"

#include <exception>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "framework/data/FieldTableSerialization.h"
#include "framework/util/ColorUtil.h"

namespace Vexlo::Lotto::Game {

void SlotPayLineDefinitionVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    const auto hex = Serialization()->DeserializeElement<std::optional<std::string>>("hexValue");
    if (!hex || hex->empty()) return;
    try {
        LineColor = Tarsil::Util::ColorUtil::HexToColor24(*hex);
    } catch (const std::exception& e) {
        // The rethrown error names the key, because the converter sees only the text and not where
        // it came from.
        throw Tarsil::Data::SerializationException(fmt::format("Key \"hexValue\": {}", e.what()));
    }
}

}  // namespace Vexlo::Lotto::Game
