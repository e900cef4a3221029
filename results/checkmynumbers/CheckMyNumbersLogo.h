#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Engine {
class Object;
}
namespace Engine::UI {
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::Command {
class SequentialCommand;
}
namespace Tarsil::Util {
class ImageGrabberUtil;
}

namespace Vexlo::Lotto::CheckMyNumbers {

// The game's logo on a check-my-numbers screen: fetched into its image (kept with the lotto cards'
// pictures), then sized to its bounds with the picture's own aspect and faded in. A screen holds
// one and loads it again for each game it shows.
class CheckMyNumbersLogo {
public:
    static constexpr char CACHE_GROUP[] = "CG_LottoCards";
    static constexpr float FADE_TIME = 0.3f;

    // `owner` is the screen's content, which the fetch's answer is bound to; the fade carries the
    // screen's tween id. An empty path, or a fetch that ends at once, leaves the logo as it is.
    void Load(Engine::Object* owner, const std::shared_ptr<Engine::UI::RawImage>& logo,
              const std::shared_ptr<Engine::UI::RectTransform>& bounds, const std::string& path,
              const std::string& tweenId);
    // Stops waiting for a fetch and drops it.
    void Dispose();

private:
    void Unhook();
    void HandleLoaded();

    std::shared_ptr<Tarsil::Util::ImageGrabberUtil> m_ImageGrabber;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
    Engine::ListenerToken m_Token = 0;
    std::weak_ptr<Engine::UI::RawImage> m_Logo;
    std::weak_ptr<Engine::UI::RectTransform> m_Bounds;
    std::string m_TweenId;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
