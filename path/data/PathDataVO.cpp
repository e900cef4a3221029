/*
 * Builds a path record from the values known up front and leaves the deep-link flag false and the
 * shared token empty.
 */
#include "path/data/PathDataVO.h"

namespace Vexlo::Lotto::Data {

PathDataVO::PathDataVO(int32_t pathId, std::string pathName, std::string logoImagePath, int32_t orientation,
                       bool isGiftPack)
    : PathId(pathId),
      PathName(std::move(pathName)),
      LogoImagePath(std::move(logoImagePath)),
      Orientation(orientation),
      IsGiftPack(isGiftPack) {}

}  // namespace Vexlo::Lotto::Data
