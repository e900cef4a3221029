#pragma once

#include <memory>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// The layout pass. Once a frame, after everything else of the frame has run, the layout lays out
// what changed since the last pass: every root canvas takes the screen's size and every active
// layout group and fitter lays out, parents before children, in the subtrees whose layout reads
// something that changed; an immediate rebuild lays out one subtree at once.
//
// What the pass reads marks itself when it changes (a rect transform's size, anchors, place,
// parent, children and active state, which components its object has enabled, the settings of
// groups, fitters, layout elements and canvases, a label's text, an image's sprite, the screen),
// so no caller marks anything by hand. A mark lays out the topmost object above it whose layout
// depends on it (up through the parents that are layout groups). What a pass changes is marked
// again, so the next pass lays out the same subtrees once more and only a pass that changed
// nothing leaves them alone: the result is that of laying out the whole scene every frame.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(const std::shared_ptr<RectTransform>& root);
    // Asks for the subtree to be laid out on the next pass.
    static void MarkLayoutForRebuild(const std::shared_ptr<RectTransform>& root);
    // The frame's pass: what changed since the last one (the layout phase runs it).
    static void LayoutMarked();
    // A pass over the whole scene.
    static void LayoutAll();
    // Puts the frame's pass into the layout phase, once; every canvas asks.
    static void EnsureFramePass();
    // With false, the frame's pass lays out the whole scene every frame (what the marks are
    // measured against); an engine reset turns the marks back on.
    static void SetMarkedOnly(bool on);
    // How many subtrees the last frame's pass laid out (every root with layout on a whole pass).
    static size_t subtreesLaid();

private:
    friend class RectTransform;
    static void List(RectTransform& rect);
    static void Unlist(RectTransform& rect);
    static bool InPass();
    static void NoteForPass(RectTransform& rect);
};

// Sets a field that the layout reads, marking the component's object when its bits change.
template <typename T>
void SetLayoutField(const Component& owner, T& field, const T& value);

}  // namespace Engine::UI

#include <cstring>

#include "engine/core/SceneObject.h"

template <typename T>
void Engine::UI::SetLayoutField(const Component& owner, T& field, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    if (auto o = owner.sceneObject()) o->MarkLayoutChanged();
}
