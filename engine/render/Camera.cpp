/*
 * Keeps a weak, creation-ordered list of cameras, from which the lookups pick the active ones, and
 * works out a camera's pixel size from its target and rect.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineReset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

namespace Engine {
namespace {

std::vector<std::weak_ptr<Camera>>& Cameras() {
    static std::vector<std::weak_ptr<Camera>> cameras;
    return cameras;
}

const OnEngineReset s_Reset{[] { Cameras().clear(); }};

}  // namespace

int32_t Camera::pixelWidth() const {
    const int32_t w = m_TargetTexture ? m_TargetTexture->width() : Screen::width();
    // Rounds to the nearest pixel, halves away from zero: a width of 1921 with a rect width of 0.5
    // gives 961.
    return static_cast<int32_t>(std::lround(w * m_Rect.width));
}

int32_t Camera::pixelHeight() const {
    const int32_t h = m_TargetTexture ? m_TargetTexture->height() : Screen::height();
    return static_cast<int32_t>(std::lround(h * m_Rect.height));
}

void Camera::OnCreate() {
    Cameras().push_back(SharedAs<Camera>());
}

void Camera::OnDestroyed() {
    // Expired entries go too, along with this camera.
    std::erase_if(Cameras(), [this](const std::weak_ptr<Camera>& w) {
        auto c = w.lock();
        return !c || c.get() == this;
    });
}

std::vector<std::shared_ptr<Camera>> Camera::allCameras() {
    std::vector<std::shared_ptr<Camera>> out;
    for (auto& w : Cameras())
        if (auto c = w.lock(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

// Among several matches the earliest created wins; with none the result is null, so callers must
// check.
std::shared_ptr<Camera> Camera::main() {
    for (auto& c : allCameras())
        if (c->sceneObject() && c->sceneObject()->name() == "Main Camera") return c;
    return nullptr;
}

}  // namespace Engine
