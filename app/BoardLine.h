#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {
class SceneObject;
}

namespace Vexlo::Run {

// The run's picture of a board (tic-tac-toe, crossword, bingo) once it takes drags: one line for the
// board and one per spot a drag uncovers, with its screen point; then a line for each spot as it is
// uncovered, and one when the board hands its play to its node.
class BoardLine : public Engine::Object {
public:
    // Looks for a new board and for spots uncovered since the last frame.
    void AfterFrame();

private:
    struct Spot {
        std::string text;
        std::shared_ptr<Engine::SceneObject> object;
        std::function<bool()> uncovered;
        bool said = false;
    };

    std::weak_ptr<Engine::Object> m_Board;
    std::vector<Spot> m_Spots;
};

}  // namespace Vexlo::Run
