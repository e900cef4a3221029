#pragma once

#include <memory>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// The layout pass. Once a frame, after everything else of the frame has run, every root canvas
// takes the screen's size and every active layout group and fitter lays out, parents before
// children; an immediate rebuild lays out one subtree at once.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(const std::shared_ptr<RectTransform>& root);
    // Asks for the subtree to be laid out; the frame's pass lays out everything anyway.
    static void MarkLayoutForRebuild(const std::shared_ptr<RectTransform>& root) {}
    // The frame's pass over the whole scene (the layout phase runs it).
    static void LayoutAll();
    // Puts LayoutAll into the layout phase, once; every canvas asks.
    static void EnsureFramePass();
};

}  // namespace Engine::UI
