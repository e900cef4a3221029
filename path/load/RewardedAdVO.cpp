/*
 * Fills an offer from serialized data by walking the table in Fields(), so a further field needs
 * an entry there rather than code here.
 */
#include "path/load/RewardedAdVO.h"

#include <utility>

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

RewardedAdVO::RewardedAdVO(std::optional<std::string> name, std::optional<std::string> adKey,
                           uint64_t tokenAmount)
    : m_Name(std::move(name)), m_AdKey(std::move(adKey)), m_TokenAmount(tokenAmount) {}

void RewardedAdVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
