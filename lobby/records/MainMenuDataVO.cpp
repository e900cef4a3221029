/*
 * Presets the show flags of a newly made main-menu record; a flag that a factory does not set
 * keeps the header's default of false.
 */
#include "lobby/records/MainMenuDataVO.h"

namespace Vexlo::Lotto::Data {

std::shared_ptr<MainMenuDataVO> MainMenuDataVO::CreateLotto() {
    auto vo = Make<MainMenuDataVO>();
    vo->ShouldShowLotto = false;
    vo->ShouldShowKeno = true;
    return vo;
}

std::shared_ptr<MainMenuDataVO> MainMenuDataVO::CreateKeno() {
    auto vo = Make<MainMenuDataVO>();
    vo->ShouldShowKeno = true;
    return vo;
}

}  // namespace Vexlo::Lotto::Data
