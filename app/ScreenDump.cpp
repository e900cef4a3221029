#include "app/ScreenDump.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "games/instantwin/scratch/ScratchCardNumber.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"

namespace Vexlo::Run {
namespace {

// An axis-aligned box in world space.
struct Box {
    float xMin, yMin, xMax, yMax;
    // A box of no area (a drop-down folded to height 0) shows nothing; a clip box is tested so.
    bool Empty() const { return xMax - xMin <= EPSILON || yMax - yMin <= EPSILON; }
    // Overlap, edges included: an anchor of no size inside a box is inside it.
    bool Touches(const Box& o) const {
        return xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax;
    }
    Box Intersect(const Box& o) const {
        return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                std::min(yMax, o.yMax)};
    }
    static constexpr float EPSILON = 0.01f;
};

std::optional<Box> BoxOf(const Engine::SceneObject& o) {
    auto rt = std::dynamic_pointer_cast<Engine::UI::RectTransform>(o.transform());
    if (!rt) return std::nullopt;
    const std::array<Engine::Vector3, 4> c = rt->GetWorldCorners();
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const auto& p : c) {
        b.xMin = std::min(b.xMin, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x);
        b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

bool HasMask(const Engine::SceneObject& o) {
    for (auto& m : o.GetComponents<Engine::UI::Mask>())
        if (m->enabled()) return true;
    return false;
}

// The viewport of a vertical scroll area (the app menu's list): a print lists all of its content,
// which a swipe brings into view, while a tap still needs its control scrolled into view.
bool IsVerticalScrollViewport(const Engine::SceneObject& o) {
    auto scroll = o.GetComponent<Engine::UI::ScrollRect>();
    if (!scroll) {
        auto parent = o.transform()->parent();
        scroll = parent && parent->sceneObject()
                     ? parent->sceneObject()->GetComponent<Engine::UI::ScrollRect>()
                     : nullptr;
    }
    return scroll && scroll->vertical() && scroll->viewport() &&
           scroll->viewport()->sceneObject().get() == &o;
}

bool FadedOut(const Engine::SceneObject& o) {
    for (auto& g : o.GetComponents<Engine::UI::CanvasGroup>())
        if (g->enabled() && g->alpha() <= 0) return true;
    return false;
}

void Write(const Engine::SceneObject& o, int depth, bool underCanvas, std::optional<Box> clip,
           const ScreenDump::Options& options, std::string& out) {
    if (!o.activeInHierarchy() || FadedOut(o)) return;
    underCanvas = underCanvas || o.GetComponent<Engine::UI::Canvas>() != nullptr;
    // Above the UI only objects that lead to a canvas are shown.
    if (!underCanvas && !o.GetComponentInChildren<Engine::UI::Canvas>()) return;
    const auto box = BoxOf(o);
    const bool shown = !clip || !box || box->Touches(*clip);
    // A scratch card's cell shows its coating until it is scratched: its number and prize stay unread.
    if (auto cell = o.GetComponent<Lotto::Scratch::ScratchCardNumber>();
        cell && cell->Info() && !cell->Info()->IsScratched) {
        if (shown) out += std::string(static_cast<size_t>(depth) * 2, ' ') + o.name() + " (coated)\n";
        return;
    }
    if (shown) {
        std::string line(static_cast<size_t>(depth) * 2, ' ');
        line += o.name();
        if (options.annotate) {
            const std::string extra = options.annotate(o);
            if (!extra.empty()) line += " " + extra;
        }
        if (auto label = o.GetComponent<Engine::UI::Label>(); label && label->enabled())
            line += " \"" + (options.raw ? label->text() : label->parsedText()) + "\"";
        if (auto button = o.GetComponent<Engine::UI::Button>(); button && button->enabled())
            line += button->IsInteractable() ? " [button]" : " [button disabled]";
        out += line + "\n";
    }
    if (box && HasMask(o) && !IsVerticalScrollViewport(o)) {
        clip = clip ? clip->Intersect(*box) : *box;
        // A folded mask hides all below it.
        if (clip->Empty()) return;
    }
    auto t = o.transform();
    for (size_t i = 0; i < t->childCount(); ++i)
        if (auto child = t->GetChild(i)->sceneObject())
            Write(*child, shown ? depth + 1 : depth, underCanvas, clip, options, out);
}

// The clip box of the masks above an object, if any.
std::optional<Box> ClipAbove(const Engine::SceneObject& o) {
    std::optional<Box> clip;
    for (auto t = o.transform()->parent(); t; t = t->parent()) {
        auto above = t->sceneObject();
        if (!above || !HasMask(*above)) continue;
        if (const auto box = BoxOf(*above)) clip = clip ? clip->Intersect(*box) : *box;
    }
    return clip;
}

}  // namespace

std::string ScreenDump::All(const Options& options) {
    std::string out;
    for (auto& root : Engine::Runtime::RootObjects())
        Write(*root, 0, false, std::nullopt, options, out);
    return out;
}

std::string ScreenDump::Of(const Engine::SceneObject& root, const Options& options) {
    std::string out;
    // A subtree inside a canvas (a screen below its group's canvas) is UI from its root on.
    Write(root, 0, root.GetComponentInParent<Engine::UI::Canvas>() != nullptr, ClipAbove(root), options, out);
    return out;
}

bool ScreenDump::Visible(const Engine::SceneObject& object, std::string* why) {
    auto say = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (!object.activeInHierarchy()) return say("not active");
    for (auto t = object.transform(); t; t = t->parent())
        if (auto o = t->sceneObject(); o && FadedOut(*o)) return say("faded out");
    const auto clip = ClipAbove(object);
    const auto box = BoxOf(object);
    if (clip && (clip->Empty() || (box && !box->Touches(*clip))))
        return say("hidden under a collapsed or scrolled-away part");
    return true;
}

}  // namespace Vexlo::Run
