/*
 * Turns the screens now in place into indented text: Describe walks the groups from the deepest to
 * the nearest, and DescribeTree recurses through the scene objects of each screen. Groups without
 * a live layout and objects inactive in the hierarchy are left out.
 */
#include "framework/content/ScreenDump.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "framework/content/AbstractContent.h"
#include "framework/content/AbstractContentController.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentGroupDataVO.h"
#include "framework/content/ContentManager.h"

namespace Tarsil::Content {

std::string ScreenDump::Describe(const ContentManager& manager) {
    auto groups = manager.ContentGroups();
    // Drawing order: the deepest group (largest z) first.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        // Depths 10, 0 and -5 come out in that order; groups of equal depth keep the order they
        // were added in, because the sort is stable.
        return a->GroupDataVO()->LocalPosition.z > b->GroupDataVO()->LocalPosition.z;
    });
    std::string out;
    for (const auto& group : groups) {
        auto controller = group->ActiveController();
        if (!controller) continue;
        auto content = controller->GetContent<AbstractContent>();
        // A controller is active from the moment it starts loading, so its content may still be
        // null here.
        if (!Engine::IsAlive(content)) continue;
        auto object = content->SceneObject();
        // Tested before the heading is written: DescribeTree returns nothing for an inactive root,
        // which would leave the heading alone.
        if (!object || !object->activeInHierarchy()) continue;
        out += "[" + group->GroupDataVO()->ID + "] " + controller->ClassName() + "\n";
        out += DescribeTree(*object, 1);
    }
    return out;
}

std::string ScreenDump::DescribeTree(const Engine::SceneObject& root, int indent) {
    if (!root.activeInHierarchy()) return {};
    std::string out(static_cast<size_t>(indent) * 2, ' ');
    out += root.name();
    if (auto label = root.GetComponent<Engine::UI::Label>(); label && label->enabled())
        out += ": \"" + label->text() + "\"";
    out += "\n";
    auto t = root.transform();
    for (size_t i = 0; i < t->childCount(); ++i) {
        auto child = t->GetChild(i);
        if (auto o = child ? child->sceneObject() : nullptr) out += DescribeTree(*o, indent + 1);
    }
    return out;
}

}  // namespace Tarsil::Content
