#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"

namespace Tarsil::Content {

class ContentManager;

// What the player would see, as text: for each content group with a screen, drawn bottom first,
// a line "[group id] ControllerClass" and the tree of the screen's objects under it.
class ScreenDump {
public:
    static std::string Describe(const ContentManager& manager);
    // The active objects under and including the given one, one per line, indented two spaces per
    // level; a label's text follows its object's name as `: "text"`.
    static std::string DescribeTree(const Engine::SceneObject& root, int indent = 0);
};

}  // namespace Tarsil::Content
