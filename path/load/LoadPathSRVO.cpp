/*
 * Reads a path load's answer in two steps: the base takes the common part, and the payload follows
 * if the code allows it. The error flags are computed from the stored code on each call, so there
 * is no second state to keep in step.
 */
#include "path/load/LoadPathSRVO.h"

#include "engine/core/EngineReset.h"
#include "framework/data/SerializationUtil.h"
#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::Data {

std::shared_ptr<LoadPathSRVO> LoadPathSRVO::NULL_RESPONSE;

namespace {
// After a reset the next NullResponse call makes a new object, so a pointer kept from before no
// longer compares equal to it.
const Engine::RestoredOnReset s_Restored{LoadPathSRVO::NULL_RESPONSE};
}

bool LoadPathSRVO::HadInstantWinError() const {
    return ErrorCode == ServerConstants::IWE_ERROR;
}

bool LoadPathSRVO::HadMinipathInstantWinError() const {
    return ErrorCode == ServerConstants::MINIPATH_IWE_ERROR;
}

std::shared_ptr<LoadPathSRVO> LoadPathSRVO::NullResponse() {
    if (!NULL_RESPONSE) NULL_RESPONSE = Make<NullLoadPathSRVO>();
    return NULL_RESPONSE;
}

void LoadPathSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    // Must follow the base call, which brings the answer's code. Returning here leaves the member
    // defaults in place.
    if (ErrorCode != 0) return;
    const auto& helper = *Serialization();
    PartialWins = helper.DeserializeElementVO<PartialWinDataVO>("partialWin");
    Node = helper.DeserializeElementVO<PathElementDataVO>("game");
    // Keeps Node non-null when "game" is absent or no object; ToString dereferences it unchecked.
    if (!Node) Node = Make<PathElementDataVO>();
    Progress = helper.DeserializeElementVO<ProgressBarVO>("progressBar");
    if (!Progress) Progress = Make<ProgressBarVO>();
    BonusPlayAllowed = helper.DeserializeElement<bool>("bonusPlayAllowed");
}

std::string LoadPathSRVO::ToString() const {
    auto flag = [](bool value) { return value ? "True" : "False"; };
    return std::string("[LoadPathSRVO: HadIWEError=") + flag(HadInstantWinError()) +
           ", HadMinipathIWEError=" + flag(HadMinipathInstantWinError()) + ", Game=" + Node->ToString() + "]";
}

}  // namespace Vexlo::Lotto::Data
