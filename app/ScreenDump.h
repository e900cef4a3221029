#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace Vexlo::Run {

// The run's text picture of what a player sees: one line per visible object under a canvas,
// indented by depth, with its name, its label's text in quotes and its button's state ("[button]"
// or "[button disabled]"). Left out: inactive objects, subtrees faded out by a canvas group
// (alpha 0) and what a mask clips away entirely (the items of a collapsed menu section). Texts are
// shown as a player reads them, their markup rendered away, unless raw is asked for.
class ScreenDump {
public:
    using Annotate = std::function<std::string(const Engine::SceneObject& object)>;
    struct Options {
        bool raw = false;
        Annotate annotate;
    };
    // Everything on screen.
    static std::string All(const Options& options);
    // One subtree.
    static std::string Of(const Engine::SceneObject& root, const Options& options);

    // Whether a player sees the object; when not, why ("hidden under a collapsed part").
    static bool Visible(const Engine::SceneObject& object, std::string* why = nullptr);
};

}  // namespace Vexlo::Run
