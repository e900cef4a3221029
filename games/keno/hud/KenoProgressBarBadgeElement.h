#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
class Transform;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Vexlo::Keno {

class IKenoController;

// A contest-entry badge of the keno HUD: it scales in and fills, then plays out, or (a weekly
// award) flies to the entries counter.
class KenoProgressBarBadgeElement : public Tarsil::Core::TBehaviour {
public:
    // Set in the layout.
    std::shared_ptr<Engine::UI::Label> MessageLbl;
    std::shared_ptr<Engine::UI::Image> Filler, Icon;

    const std::string& BadgeType() const { return m_BadgeType; }
    const std::string& Message() const { return m_Message; }

    void Init(const std::shared_ptr<Engine::Transform>& parent, const std::string& text,
              const std::string& type, const std::shared_ptr<IKenoController>& clock);
    std::shared_ptr<Engine::Tweening::Sequence> Intro(float duration);
    std::shared_ptr<Engine::Tweening::Sequence> Collect(Engine::Vector3 position);
    std::shared_ptr<Engine::Tweening::Sequence> PlayOut();

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::Tweening::Sequence> Restart();

    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
    std::string m_Message;
    std::string m_BadgeType;
};

}  // namespace Vexlo::Keno
