/*
 * Writes and reads the theme by walking the header's three field tables, with colours going
 * through their own conversion.
 */
#include "games/lotto/records/LottoCardConfigVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LottoCardConfigVO::SerializeProperties() {
    ColorFields().ForEach([this](const auto& field) { SaveColor(field.Key, this->*field.Member); });
    Tarsil::Data::WriteFields(*this, Fields());
    PathFields().ForEach([this](const auto& field) { SerializeIfNotNull(field.Key, this->*field.Member); });
}

void LottoCardConfigVO::DeserializeProperties() {
    // Assigns each colour in the table, so a missing one replaces the white default with
    // GetColor's fallback.
    ColorFields().ForEach([this](const auto& field) { this->*field.Member = GetColor(field.Key); });
    Tarsil::Data::ReadFields(*this, Fields());
    Tarsil::Data::ReadFields(*this, PathFields());
}

}  // namespace Vexlo::Lotto::Data
