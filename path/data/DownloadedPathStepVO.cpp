/*
 * Builds a one-line text from the validity flag and from whether an answer is held; the answer
 * itself is not read.
 */
#include "path/data/DownloadedPathStepVO.h"

namespace Vexlo::Lotto::Data {

std::string DownloadedPathStepVO::ToString() const {
    return std::string("[DownloadedPathStepVO: IsValidResponse=") + (IsValidResponse ? "True" : "False") +
           ", Data=" + (Data ? "Vexlo.Lotto.Data.LoadPathSRVO" : "");
}

}  // namespace Vexlo::Lotto::Data
