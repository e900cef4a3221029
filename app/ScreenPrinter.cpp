/*
 * After a frame, reduces the content groups to a list of addresses and compares it with the list
 * from the last change. Only when the two differ, or a remembered screen object has died, does it
 * build the titled map of screens and print what closed and what opened. The stored list and the
 * stored map describe the same moment, so they are replaced together. Printing everything on
 * request reads the groups afresh and leaves that state alone.
 */
#include "app/ScreenPrinter.h"

#include "app/Output.h"
#include "app/ScreenDump.h"
#include "framework/content/AbstractContent.h"
#include "framework/content/AbstractContentController.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentGroupDataVO.h"
#include "framework/content/ContentManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Run {

// A group is left out unless it has an active controller, live content and an object active in the
// hierarchy, so a screen that is merely switched off counts as closed.
std::map<std::string, ScreenPrinter::Shown> ScreenPrinter::Current() {
    std::map<std::string, Shown> shown;
    if (!Lotto::AppContent::InstanceExists()) return shown;
    auto manager = Lotto::AppContent::Instance()->ContentManager;
    if (!manager || manager->IsDisposed()) return shown;
    for (const auto& group : manager->ContentGroups()) {
        auto controller = group->ActiveController();
        if (!controller) continue;
        auto content = controller->GetContent<Tarsil::Content::AbstractContent>();
        if (!Engine::IsAlive(content)) continue;
        auto object = content->SceneObject();
        if (!object || !object->activeInHierarchy()) continue;
        const std::string& id = group->GroupDataVO()->ID;
        // The controller is kept as a bare address for comparison, while the weak root lets a
        // caller notice that the screen object is gone.
        shown[id] = Shown{"[" + id + "] " + controller->ClassName(), object, controller.get(),
                          controller->IsInTransition()};
    }
    return shown;
}

void ScreenPrinter::Sign(Signature& out, bool& moving) {
    out.clear();
    moving = false;
    if (!Lotto::AppContent::InstanceExists()) return;
    auto manager = Lotto::AppContent::Instance()->ContentManager;
    if (!manager || manager->IsDisposed()) return;
    manager->ForEachContentGroup(
        [&out, &moving](const std::shared_ptr<Tarsil::Content::ContentGroup>& group) {
            const auto controller = group->ActiveController();
            const Engine::SceneObject* object = nullptr;
            if (controller) {
                auto content = controller->GetContent<Tarsil::Content::AbstractContent>();
                if (Engine::IsAlive(content)) {
                    auto o = content->SceneObject();
                    if (o && o->activeInHierarchy()) object = o.get();
                    if (object && controller->IsInTransition()) moving = true;
                }
            }
            // A group with nothing on view still adds a pair of nulls, so each position in the
            // list keeps standing for the same group.
            out.emplace_back(object ? controller.get() : nullptr, object);
        });
}

void ScreenPrinter::AfterFrame() {
    bool moving = false;
    Sign(m_Scratch, moving);
    // A screen object gone is a change even when a new one took its address.
    bool gone = false;
    for (const auto& [id, was] : m_Shown)
        gone = gone || was.root.expired();
    const bool changed = m_Scratch != m_Signature || gone;
    // Set before the early return, so that a quiet frame clears it again.
    m_Busy = moving || changed;
    if (!changed) return;
    // The new list becomes the reference for the next frame; swapping lets both vectors keep their
    // storage.
    std::swap(m_Scratch, m_Signature);
    auto now = Current();
    // Closings print before openings. A group whose controller or root was replaced appears in
    // both loops: first "closed" with the old title, then "screen" with the new one.
    for (const auto& [id, was] : m_Shown) {
        auto it = now.find(id);
        if (it == now.end() || it->second.controller != was.controller ||
            it->second.root.lock() != was.root.lock())
            Say("closed " + was.title);
    }
    for (const auto& [id, is] : now) {
        auto it = m_Shown.find(id);
        if (it != m_Shown.end() && it->second.controller == is.controller &&
            it->second.root.lock() == is.root.lock())
            continue;
        std::string text = "screen " + is.title + "\n";
        if (auto root = is.root.lock()) text += ScreenDump::Of(*root, {});
        Say(text);
    }
    // Replaced last, because both loops above compare against the old map.
    m_Shown = std::move(now);
}

void ScreenPrinter::PrintAll(bool raw) const {
    // Keyed by object address, so the dump can add a title when it reaches a screen's root.
    std::map<const Engine::SceneObject*, std::string> titles;
    for (const auto& [id, is] : Current())
        if (auto root = is.root.lock()) titles[root.get()] = is.title;
    ScreenDump::Options options;
    options.raw = raw;
    options.annotate = [&](const Engine::SceneObject& o) {
        auto it = titles.find(&o);
        return it == titles.end() ? std::string() : it->second;
    };
    const std::string dump = ScreenDump::All(options);
    Say("on screen:\n" + (dump.empty() ? std::string("  (nothing)\n") : dump));
}

}  // namespace Vexlo::Run
