/*
 * Holds the state of one path node and applies server load answers to it. Each path-ending flag
 * goes through one template that walks the parent links, so a setter called on a nested node also
 * reaches the nodes above it.
 */
#include "games/keno/path/KenoPathNodeVO.h"

#include "games/keno/records/LoadKenoPathSRVO.h"
#include "games/keno/records/ProgressBarVO.h"
#include "path/data/PathElementDataVO.h"

namespace Vexlo::Keno {

KenoPathNodeVO::KenoPathNodeVO(std::string name)
    : Name(std::move(name)), NodeData(Make<Lotto::Data::PathElementDataVO>()) {}

// The member pointer picks the flag at compile time. With node C under B under A, a call on C
// writes C, B, then A, and stops at A's null parent.
template <bool KenoPathNodeVO::*Flag>
void KenoPathNodeVO::SetUpTheChain(bool value) {
    for (KenoPathNodeVO* node = this; node; node = node->ParentNode.get())
        node->*Flag = value;
}

void KenoPathNodeVO::SetGoToPreLiveDraw(bool value) {
    SetUpTheChain<&KenoPathNodeVO::m_GoToPreLiveDraw>(value);
}
void KenoPathNodeVO::SetExitPath(bool value) {
    SetUpTheChain<&KenoPathNodeVO::m_ExitPath>(value);
}
void KenoPathNodeVO::SetHadMaintenanceError(bool value) {
    SetUpTheChain<&KenoPathNodeVO::m_HadMaintenanceError>(value);
}
void KenoPathNodeVO::SetHadKenoLiveDrawError(bool value) {
    SetUpTheChain<&KenoPathNodeVO::m_HadKenoLiveDrawError>(value);
}
void KenoPathNodeVO::SetHadCheatingError(bool value) {
    SetUpTheChain<&KenoPathNodeVO::m_HadCheatingError>(value);
}

void KenoPathNodeVO::SetLoadPathResult(const std::shared_ptr<Lotto::Data::LoadKenoPathSRVO>& response) {
    if (!response) return;
    // A response without a node still leaves a non-null NodeData, which the Type read below
    // dereferences.
    NodeData = response->Node ? response->Node : Make<Lotto::Data::PathElementDataVO>();
    Type = NodeData->Type().value_or("");
    SetHadKenoLiveDrawError(response->HadLiveDrawError());
    SetHadMaintenanceError(response->HadMaintenanceError());
    SetHadCheatingError(response->HadLCheatingError());
    Progress = response->Progress;
}

}  // namespace Vexlo::Keno
