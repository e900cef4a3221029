#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// One drawn number of a results card.
class LottoCardNumberElement : public Tarsil::Core::TBehaviour {
public:
    std::shared_ptr<Engine::UI::Label> Number;

    // Under the parent at scale 1, position 0 and no size delta, showing the number.
    void Init(const std::string& number, const std::shared_ptr<Engine::Transform>& parent);

protected:
    void DisposeSelf() override;
};

// One number of a player's entry on a results card, circled and coloured when it matched.
class LottoCardPickedNumberElement : public Tarsil::Core::TBehaviour {
public:
    Engine::Color BaseColor = Engine::Color::white();
    Engine::Color PickedColor = Engine::Color::white();
    std::shared_ptr<Engine::UI::Label> Number;
    std::shared_ptr<Engine::UI::Image> CircleImg;

    // Under the parent (when one is given) at scale 1, position 0 and no size delta.
    void Init(const std::string& number, const std::shared_ptr<Engine::Transform>& parent, bool isPicked);
    bool IsPicked() const { return m_IsPicked; }

protected:
    void DisposeSelf() override;

private:
    bool m_IsPicked = false;
};

// Puts a widget under a parent the way the results cards lay out their parts.
void PlaceUnder(const std::shared_ptr<Engine::Transform>& widget,
                const std::shared_ptr<Engine::Transform>& parent);

}  // namespace Vexlo::Lotto::UI
