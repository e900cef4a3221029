#pragma once

#include "engine/core/Component.h"

// A clipboard check that may sit in a scene: puts a fixed text on the system clipboard when it
// begins and reads it back.
class CopyThings : public Engine::Component {
public:
    static constexpr const char* CLIP_TEXT = "text you want to clip";

    void OnBegin() override;
    void OnFrame() override {}
};
