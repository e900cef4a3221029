#include "server/data/GreatJobDataVO.h"

namespace Vexlo::Lotto::Data {

std::shared_ptr<GreatJobDataVO> GreatJobDataVO::Create() {
    return Make<GreatJobDataVO>();
}

}  // namespace Vexlo::Lotto::Data
