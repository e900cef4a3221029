#include "path/data/ContestVO.h"

#include <fmt/format.h>

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

std::string ContestVO::ToString() const {
    return fmt::format("[ContestVO] Name='{}' Copy='{}' TokenAward='{}'", Name, Copy, TokenAward);
}

// Missing or null texts read as empty texts.
void ContestVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    IsEntered = !Name.empty() || !Copy.empty();
}

}  // namespace Vexlo::Lotto::AppLobby
