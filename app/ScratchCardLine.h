#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Vexlo::Lotto::Scratch {
class ViewScratchCardControllerNew;
}

namespace Vexlo::Run {

// The run's picture of a scratch card once it takes drags: one line for the card and one per cell
// with the screen point a console drag can aim at, then a line for each cell as it is uncovered.
class ScratchCardLine : public Engine::Object {
public:
    // Looks for a new card after a frame.
    void AfterFrame();

    // "scratch card: ViewScratchCard7of15ControllerNew, 22 cells (drag X,Y X,Y ... over them)"
    // and "  match 4 at 674,820" per cell.
    static std::string Describe(const Lotto::Scratch::ViewScratchCardControllerNew& card);

private:
    std::weak_ptr<Lotto::Scratch::ViewScratchCardControllerNew> m_Card;
};

}  // namespace Vexlo::Run
