#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "path/load/ViewPathGameController.h"

namespace Engine {
class ParticleSystem;
}
namespace Engine::UI {
class Canvas;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Scratch {

class ScratchAreaControl;
class ScratchSurface;

// What the tic-tac-toe and bingo boards share: the listeners of their reveal, rules, facts and
// pay-table buttons and of their scratch surface, added together once the intro has played, and
// the scratch that follows the pointer over the coating. The board says what its pay table, its
// reveal and a scratch over its squares do.
class ScratchBoardController : public Path::ViewPathGameController {
public:
    using Path::ViewPathGameController::ViewPathGameController;

    // Listening to the scratch surface: after the intro, until the board is revealed.
    bool IsInteractive() const { return m_ScratchToken != 0; }

protected:
    // The parts of the board's content the shared code uses.
    struct BoardControls {
        std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RevealAllBtn, RulesBtn, FactsBtn, PaytableBtn;
        std::shared_ptr<Scratch::ScratchSurface> ScratchSurface;
        std::shared_ptr<Engine::UI::RawImage> ScratchArea;
        std::shared_ptr<Engine::UI::RectTransform> ScratchCardAnchor;
        std::shared_ptr<Engine::ParticleSystem> ScratchParticles;
    };
    template <typename Content>
    static BoardControls ControlsOf(const Content& c) {
        return {c.RevealAllBtn,   c.RulesBtn,    c.FactsBtn,          c.PaytableBtn,
                c.ScratchSurface, c.ScratchArea, c.ScratchCardAnchor, c.ScratchParticles};
    }
    // None while the board has no content.
    virtual std::optional<BoardControls> Controls() const = 0;

    virtual void HandlePaytableBtnOnClick() = 0;
    virtual void RevealAll() = 0;
    // The pointer scratched the coating: marks the squares under it.
    virtual void CheckForScratches() = 0;

    void AddListeners();
    void RemoveListeners();
    void RemoveRevealAllListener();
    void RemoveScratchListener();
    void HandleRevealAllOnClick();
    void HandleOnScratchUpdate();

    std::shared_ptr<Engine::UI::Canvas> m_Canvas;
    std::shared_ptr<ScratchAreaControl> m_ScratchAreaControl;
    Engine::Vector2 m_ScratchPosition;

private:
    Engine::ListenerToken m_RevealToken = 0, m_RulesToken = 0, m_FactsToken = 0, m_PaytableToken = 0,
                          m_ScratchToken = 0;
};

}  // namespace Vexlo::Lotto::Scratch
