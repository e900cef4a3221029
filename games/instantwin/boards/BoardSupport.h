#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Vector2.h"

namespace Engine {
class Camera;
class Component;
class RenderTexture;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Canvas;
class RawImage;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Scratch {

class ScratchAreaControl;

// What the three boards share: copy texts, click sounds, the prize-type rule, the finger over the
// scratch area and the scratch particles' render target.
class BoardSupport {
public:
    static std::string Copy(const std::string& key);
    static void PlaySound(const char* clip);
    // The app's one rule for prize-type names: cash when the lower-cased text contains "cash" or
    // "monetary"; anything else (or nothing) is tokens.
    static bool IsCash(const std::optional<std::string>& prizeType);
    // The nearest canvas at or above the object.
    static std::shared_ptr<Engine::UI::Canvas> RootCanvas(const Engine::SceneObject& object);
    // The component's own rectangle; none off a UI object.
    static std::shared_ptr<Engine::UI::RectTransform> RectOf(const Engine::Component& component);
    // The pointer in screen pixels, and whether an active rectangle holds it.
    static Engine::Vector2 PointerPosition();
    static bool ContainsPointer(const std::shared_ptr<Engine::UI::RectTransform>& rect,
                                const std::shared_ptr<Engine::UI::Canvas>& canvas);
    // One stamp of the brush where the pointer is over the area; its local point, or none when the
    // pointer is not over the area's plane.
    static std::optional<Engine::Vector2> ScratchAtPointer(ScratchAreaControl& control,
                                                           const std::shared_ptr<Engine::UI::RawImage>& area,
                                                           const std::shared_ptr<Engine::UI::Canvas>& canvas);
    // A render texture of the screen's size that the particle camera draws into and the raw image
    // shows; the camera renders once and moves to the canvas camera's place.
    static std::shared_ptr<Engine::RenderTexture> SetUpParticles(
        const std::shared_ptr<Engine::Camera>& camera, const std::shared_ptr<Engine::UI::RawImage>& image,
        const std::shared_ptr<Engine::UI::Canvas>& canvas);
    // "$ " and the amount in plain decimal.
    static std::string DollarTag(int64_t amount);
    // The boards' game counter reads its numbers from the board's own settings, which the path's
    // game data never fill: with no total it shows "Game 0 of 0", and the console says why.
    static void NoteGameCounter(int32_t currentGame, int32_t totalGames);
};

}  // namespace Vexlo::Lotto::Scratch
