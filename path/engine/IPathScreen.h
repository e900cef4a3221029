#pragma once

#include "engine/core/Event.h"

namespace Vexlo::Lotto::Path {

// A screen of another subsystem that the path engine shows inside a flow: the screen's controller
// implements this, shows itself in its content group (without force) and raises OnPlayOutComplete
// once it has played out.
class IPathScreen {
public:
    virtual ~IPathScreen() = default;
    virtual Engine::Event<>& OnPlayOutComplete() = 0;
    virtual void Show() = 0;
};

// The create-password dialog: closed (played out) with whether the game server took the password.
class ICreatePasswordDialog : public IPathScreen {
public:
    virtual bool DidSetPassword() const = 0;
};

// A path-game screen that a flow closes: CloseGame plays it out.
class IPathGameView {
public:
    virtual ~IPathGameView() = default;
    virtual Engine::Event<>& OnPlayOutComplete() = 0;
    virtual void CloseGame() = 0;
};

}  // namespace Vexlo::Lotto::Path
