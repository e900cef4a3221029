/*
 * A dump is built by one recursive walk that appends a line per shown object to a shared string,
 * parents before children. The flag for being under a canvas is passed down, so it holds for a
 * whole branch once a canvas is met.
 */
#include "engine/ui/UITreeDump.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Engine::UI {
namespace {

bool HasCanvasBelow(const SceneObject& o) {
    return o.GetComponentInChildren<Canvas>() != nullptr;
}

void Write(const SceneObject& o, int depth, bool underCanvas, const UITreeDump::Annotate& annotate,
           std::string& out) {
    // Leaving before the children are visited drops the whole subtree, not just this line.
    if (!o.activeInHierarchy()) return;
    for (auto& g : o.GetComponents<CanvasGroup>())
        if (g->enabled() && g->alpha() <= 0) return;
    underCanvas = underCanvas || o.GetComponent<Canvas>() != nullptr;
    // Above the UI only objects that lead to a canvas are shown.
    if (!underCanvas && !HasCanvasBelow(o)) return;
    // Two spaces per level: an enabled button "Ok" at depth 2 with an enabled label "Play" on the
    // same object gives four spaces, then Ok "Play" [button].
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += o.name();
    // An empty std::function tests false, and calling it would throw, so the default argument must
    // be caught here.
    if (annotate) {
        const std::string extra = annotate(o);
        if (!extra.empty()) line += " " + extra;
    }
    if (auto label = o.GetComponent<Label>(); label && label->enabled()) line += " \"" + label->text() + "\"";
    if (auto button = o.GetComponent<Button>(); button && button->enabled())
        line += button->IsInteractable() ? " [button]" : " [button disabled]";
    out += line + "\n";
    auto t = o.transform();
    for (size_t i = 0; i < t->childCount(); ++i)
        if (auto child = t->GetChild(i)->sceneObject()) Write(*child, depth + 1, underCanvas, annotate, out);
}

}  // namespace

std::string UITreeDump::Dump(const Annotate& annotate) {
    std::string out;
    for (auto& root : Runtime::RootObjects())
        Write(*root, 0, false, annotate, out);
    return out;
}

// Depth restarts at 0 for the given root. With no canvas at or above it, only the branches that
// lead to one are written.
std::string UITreeDump::Dump(const SceneObject& root, const Annotate& annotate) {
    std::string out;
    // A subtree inside a canvas (a screen below its group's canvas) is UI from its root on.
    Write(root, 0, root.GetComponentInParent<Canvas>() != nullptr, annotate, out);
    return out;
}

}  // namespace Engine::UI
