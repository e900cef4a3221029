/*
 * Creates the launcher data with its in-class defaults, through the inherited factory.
 */
#include "server/data/ParticleLauncherDataVO.h"

namespace Vexlo::Lotto::Data {

std::shared_ptr<ParticleLauncherDataVO> ParticleLauncherDataVO::Create() {
    return Make<ParticleLauncherDataVO>();
}

}  // namespace Vexlo::Lotto::Data
