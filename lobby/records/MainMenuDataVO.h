#pragma once

#include <cstdint>
#include <memory>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The mode of the older main-menu screen.
class MainMenuDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    enum class MenuMode : int32_t { Unspecified = 0, Lotto = 1, Keno = 2 };

    bool ShouldShowLotto = false;
    bool ShouldShowKeno = false;

    // Each sets only the keno flag (CreateLotto included); nothing in the app calls them.
    static std::shared_ptr<MainMenuDataVO> CreateLotto();
    static std::shared_ptr<MainMenuDataVO> CreateKeno();
};

}  // namespace Vexlo::Lotto::Data
