#include "server/data/IncentivePackVO.h"

namespace Vexlo::Lotto::Data {

void IncentivePackVO::DeserializeProperties() {
    auto s = Serialization();
    ID = s->DeserializeElement<std::string>("id");
    Name = s->DeserializeElement<std::string>("name");
    Type = s->DeserializeElement<std::string>("incentiveType");
    Children = s->DeserializeListVO<IncentivePackVO>("children");
    IsBestDeal = s->DeserializeElement<bool>("bestDeal");
    IsHidden = s->DeserializeElement<bool>("hidden");
}

}  // namespace Vexlo::Lotto::Data
