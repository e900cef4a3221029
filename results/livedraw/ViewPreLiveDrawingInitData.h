#pragma once

#include <memory>

namespace Vexlo::Lotto::Data {
class KenoLiveDrawVO;
}
namespace Vexlo::Keno {
class IKenoController;
}

namespace Vexlo::Lotto::UI {

// The coming drawing and the keno clock the countdown screen counts down on.
class ViewPreLiveDrawingInitData {
public:
    ViewPreLiveDrawingInitData(std::shared_ptr<Data::KenoLiveDrawVO> drawVO,
                               std::shared_ptr<Keno::IKenoController> kenoController)
        : DrawVO(std::move(drawVO)), KenoController(std::move(kenoController)) {}

    std::shared_ptr<Data::KenoLiveDrawVO> DrawVO;
    std::shared_ptr<Keno::IKenoController> KenoController;
};

}  // namespace Vexlo::Lotto::UI
