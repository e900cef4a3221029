#include "server/data/AccountMergeSuggestionVO.h"

namespace Vexlo::Lotto::Data {

void AccountMergeSuggestionVO::DeserializeProperties() {
    auto s = Serialization();
    Email = s->DeserializeElement<std::string>("email");
    Level = s->DeserializeElement<int32_t>("level");
    TokenTotal = s->DeserializeElement<int32_t>("tokenTotal");
    Type = s->DeserializeElement<std::string>("type");
}

}  // namespace Vexlo::Lotto::Data
