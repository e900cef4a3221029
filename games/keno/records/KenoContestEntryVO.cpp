/*
 * Reads the name and count, then derives the type from the name, which therefore has to be read
 * first.
 */
#include "games/keno/records/KenoContestEntryVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void KenoContestEntryVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    Type = Name.find(TYPE_EXTRA_ENTRY) != std::string::npos ? TYPE_EXTRA_ENTRY : TYPE_SUPER_PRIZE;
}

}  // namespace Vexlo::Lotto::Data
