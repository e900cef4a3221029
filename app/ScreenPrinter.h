#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Vexlo::Run {

// Prints the screens of the app's content groups as they open and close: a line with the group and
// the controller, then the visible tree of the screen (texts in quotes, buttons marked).
class ScreenPrinter : public Engine::Object {
public:
    // Looks at the groups after a frame and prints what opened or closed since the last look.
    void AfterFrame();
    // Everything a player sees now, each screen's root marked with its group and controller; raw:
    // the texts with their markup.
    void PrintAll(bool raw = false) const;

    struct Shown {
        std::string title;  // "[group] Controller"
        std::weak_ptr<Engine::SceneObject> root;
        const void* controller = nullptr;
        bool inTransition = false;  // playing in or out
    };
    // The screens on view now, by group id.
    static std::map<std::string, Shown> Current();
    // Whether the last look saw a screen open, close or play in or out.
    bool Busy() const { return m_Busy; }

private:
    // Each group's controller and screen object on view after the last look (none: nulls), in the
    // groups' order: a frame that changes neither prints nothing and builds no titles.
    using Signature = std::vector<std::pair<const void*, const void*>>;
    // Also tells whether a screen on view is playing in or out.
    static void Sign(Signature& out, bool& moving);

    std::map<std::string, Shown> m_Shown;
    Signature m_Signature;
    Signature m_Scratch;
    bool m_Busy = false;
};

}  // namespace Vexlo::Run
