/*
 * Fetches a logo picture, fits it to its bounds and fades it in. Load drops the previous fetch,
 * starts a new one and listens only if that is still running; HandleLoaded does the layout once
 * the picture has arrived. The image and bounds are held weakly, so a pending fetch does not keep
 * a closed screen's parts alive.
 */
#include "results/checkmynumbers/CheckMyNumbersLogo.h"

#include <limits>

#include "assets/caching/CachingConstants.h"
#include "assets/caching/ImageGrabberUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "path/engine/PathNodeCacheVO.h"

namespace Vexlo::Lotto::CheckMyNumbers {

void CheckMyNumbersLogo::Load(Engine::Object* owner, const std::shared_ptr<Engine::UI::RawImage>& logo,
                              const std::shared_ptr<Engine::UI::RectTransform>& bounds,
                              const std::string& path, const std::string& tweenId) {
    // With no image to fill, the call ends before touching a fetch already under way.
    if (!logo) return;
    // The earlier listener goes first; otherwise the previous game's picture could finish and be
    // laid out with the new game's members.
    Unhook();
    if (m_ImageGrabber) m_ImageGrabber->Dispose();
    m_Logo = logo;
    m_Bounds = bounds;
    m_TweenId = tweenId;
    m_ImageGrabber = Make<Tarsil::Util::ImageGrabberUtil>();
    auto cache = Make<Data::PathNodeCacheVO>(CACHE_GROUP, std::numeric_limits<int64_t>::max(),
                                             Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
    m_Sequence = m_ImageGrabber->GetImage(Make<Tarsil::Util::ImageGrabberDataVO>(path, logo, cache));
    // A sequence that already ended (an empty path) leaves the logo hidden.
    if (!m_Sequence || m_Sequence->State() != Tarsil::Command::CommandStateEnum::EXECUTING) {
        m_Sequence.reset();
        return;
    }
    // The content owns this logo, so the answer bound to the content finds it alive.
    m_Token = m_Sequence->OnComplete().Add(owner, [this] { HandleLoaded(); });
}

void CheckMyNumbersLogo::Unhook() {
    if (m_Sequence) m_Sequence->OnComplete().Remove(m_Token);
    m_Sequence.reset();
    m_Token = 0;
}

void CheckMyNumbersLogo::Dispose() {
    Unhook();
    if (m_ImageGrabber) m_ImageGrabber->Dispose();
    m_ImageGrabber.reset();
}

void CheckMyNumbersLogo::HandleLoaded() {
    Unhook();
    // The image may have gone while the fetch ran. IsDestroyed is checked too, because a live
    // pointer can still refer to a destroyed engine object.
    auto logo = m_Logo.lock();
    if (!logo || logo->IsDestroyed()) return;
    auto fitter = logo->sceneObject()->GetComponent<Engine::UI::AspectRatioFitter>();
    // The fitter is switched off while the picture's native size is measured, so that it cannot
    // resize the rect in between.
    if (fitter) fitter->SetEnabled(false);
    logo->SetNativeSize();
    auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(logo->transform());
    // The ratio is taken before the bounds overwrite the size: a 300 by 150 picture gives 2. The
    // height check avoids a division by zero.
    if (fitter && rect && rect->sizeDelta().y > 0)
        fitter->SetAspectRatio(rect->sizeDelta().x / rect->sizeDelta().y);
    if (fitter) fitter->SetEnabled(true);
    // Without live bounds the logo keeps its native size and position, but it still fades in.
    if (auto bounds = m_Bounds.lock(); rect && bounds) {
        const auto area = bounds->rect();
        rect->SetSizeDelta({area.width, area.height});
        rect->SetAnchoredPosition({0, 0});
    }
    Engine::Tweening::Fade(logo, 1, FADE_TIME)->SetId(m_TweenId);
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
