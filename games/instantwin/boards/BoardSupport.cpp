/*
 * Stateless helpers that the scratch boards call for texts, sounds, pointer tests and particle
 * set-up. The pointer helpers all start from the same screen position and convert it with the
 * canvas's world camera, or with no camera when there is no canvas. Services come from AppContent
 * at each call, and a missing one leads to a fallback or to nothing happening.
 */
#include "games/instantwin/boards/BoardSupport.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/RunMonitor.h"
#include "framework/locale/LocaleManager.h"
#include "games/instantwin/scratch/ScratchAreaControl.h"
#include "path/data/PrizeTypePathElementVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Scratch {

// Without a locale manager the key itself is returned, so a label shows the key instead of staying
// empty.
std::string BoardSupport::Copy(const std::string& key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

void BoardSupport::PlaySound(const char* clip) {
    const auto& audio = AppContent::Instance()->AudioManager;
    // A disposed audio manager is skipped like a missing one, so a late click during shutdown is
    // merely silent.
    if (audio && !audio->IsDisposed()) audio->Play(clip, -1, 0, 0);
}

bool BoardSupport::IsCash(const std::optional<std::string>& prizeType) {
    // A missing prize type short-circuits to false before the name is looked up.
    return prizeType && Data::PrizeTypePathElementVO::TypeFromName(*prizeType) == Data::PrizeType::Cash;
}

std::shared_ptr<Engine::UI::Canvas> BoardSupport::RootCanvas(const Engine::SceneObject& object) {
    return object.GetComponentInParent<Engine::UI::Canvas>();
}

std::shared_ptr<Engine::UI::RectTransform> BoardSupport::RectOf(const Engine::Component& component) {
    return std::dynamic_pointer_cast<Engine::UI::RectTransform>(component.transform());
}

Engine::Vector2 BoardSupport::PointerPosition() {
    return Engine::Input::mousePosition();
}

bool BoardSupport::ContainsPointer(const std::shared_ptr<Engine::UI::RectTransform>& rect,
                                   const std::shared_ptr<Engine::UI::Canvas>& canvas) {
    // A hidden rectangle still has an area on screen, so without the hierarchy test it could be
    // hit while invisible.
    if (!rect || !rect->sceneObject()->activeInHierarchy()) return false;
    return Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(
        *rect, PointerPosition(), canvas ? canvas->worldCamera() : nullptr);
}

// Does the scratching as well as the conversion: by the time a point is returned the brush has
// already been stamped there, so callers must not stamp it again. A missing area or a failed
// conversion leaves the coating untouched.
std::optional<Engine::Vector2> BoardSupport::ScratchAtPointer(
    ScratchAreaControl& control, const std::shared_ptr<Engine::UI::RawImage>& area,
    const std::shared_ptr<Engine::UI::Canvas>& canvas) {
    if (!area) return std::nullopt;
    Engine::Vector2 local;
    if (!Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *area->rectTransform(), PointerPosition(), canvas ? canvas->worldCamera() : nullptr, local))
        return std::nullopt;
    control.Scratch(local);
    return local;
}

std::shared_ptr<Engine::RenderTexture> BoardSupport::SetUpParticles(
    const std::shared_ptr<Engine::Camera>& camera, const std::shared_ptr<Engine::UI::RawImage>& image,
    const std::shared_ptr<Engine::UI::Canvas>& canvas) {
    if (image) image->SetEnabled(true);
    // Sized from the screen at the time of the call; a later change of screen size does not resize
    // it.
    auto texture = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(),
                                                           24, Engine::RenderTextureFormat::ARGB32);
    if (camera) {
        camera->SetTargetTexture(texture);
        // This one render happens before the camera is moved, so it is drawn from the camera's
        // original position; later renders use the canvas camera's.
        camera->Render();
        if (canvas && canvas->worldCamera())
            camera->transform()->SetPosition(canvas->worldCamera()->transform()->position());
    }
    if (image) image->SetTexture(texture);
    return texture;
}

// An amount of 25 gives "$ 25", with no grouping and no decimals.
std::string BoardSupport::DollarTag(int64_t amount) {
    return "$ " + std::to_string(amount);
}

void BoardSupport::NoteGameCounter(int32_t currentGame, int32_t totalGames) {
    // Only a total of zero or less is reported; a board with a real total stays quiet.
    if (totalGames > 0) return;
    Tarsil::Core::RunMonitor::ReportNote("the board's counter reads \"Game " + std::to_string(currentGame) +
                                         " of " + std::to_string(totalGames) +
                                         "\": boards are not told which game of a series they are");
}

}  // namespace Vexlo::Lotto::Scratch
