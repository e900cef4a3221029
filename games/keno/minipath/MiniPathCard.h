#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::Tweening {
class Sequence;
class Tween;
}  // namespace Engine::Tweening
namespace Engine::UI {
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Vexlo::Lotto::Data {
class KenoMiniPathElementVO;
}

namespace Vexlo::Keno {

// One mini-path choice: its thumbnail (or its name), "PLAYED" or "PLAY NOW!", a fly-in and, when
// pressed, a spin of seven flips towards the viewer; OnPathClicked comes part way through it.
class MiniPathCard : public Tarsil::Core::TBehaviour {
public:
    static constexpr int32_t FLIP_COUNT = 7;
    static constexpr float FLIP_SPEED = 0.12f;
    static constexpr float ROTATE_AXIS_Y = 90.0f;
    static constexpr float ROTATE_AXIS_Z = 12.8f;
    static constexpr float START_OFFSET_X = 1500.0f;
    static constexpr float START_ROTATION_Y = -30.0f;
    static constexpr float FLY_SECONDS = 0.5f;
    static constexpr float TURN_SECONDS = 1.5f;
    static constexpr float TURN_AMPLITUDE = 2.55237f;
    static constexpr float CLICK_AT_SECONDS = 1.176f;
    static constexpr float ZOOM_SECONDS = 1.68f;
    static constexpr char TWEEN_ID[] = "MiniPathCard";

    static void DescribeFields(Engine::FieldTable<MiniPathCard>& fields);

    std::shared_ptr<Engine::UI::RectTransform> CardContainer;
    std::shared_ptr<Engine::SceneObject> Front;
    std::shared_ptr<Engine::SceneObject> Back;
    std::shared_ptr<Engine::SceneObject> PlayedOverlay;
    std::shared_ptr<Engine::SceneObject> Played;
    std::shared_ptr<Engine::SceneObject> PlayNow;
    std::shared_ptr<Engine::UI::Label> CardNameLbl;
    std::shared_ptr<Engine::UI::Label> PlayedLbl;
    std::shared_ptr<Engine::UI::Label> PlayNowLbl;
    std::shared_ptr<Engine::UI::RawImage> m_CardRawImage;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CardBtn;

    Engine::Event<> OnPathClicked;
    // Raised at the press itself, before the spin.
    Engine::Event<> OnCardPressed;

    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<Engine::Transform>& selectedParent,
              const std::shared_ptr<Lotto::Data::KenoMiniPathElementVO>& data);
    // The fly-in; once turned, the button takes presses unless the mini path is completed.
    std::shared_ptr<Engine::Tweening::Sequence> PlayIn();
    // Stops taking presses.
    void UnhookButton();

    int32_t MiniPathID() const;
    bool IsComplete() const { return m_IsComplete; }
    bool IsFront() const { return m_IsFront; }
    bool IsButtonHooked() const { return m_ButtonHooked; }
    const std::shared_ptr<Lotto::Data::KenoMiniPathElementVO>& DataVO() const { return m_DataVO; }
    const std::shared_ptr<Engine::Tweening::Sequence>& FlipSequence() const { return m_FlipSequence; }
    // The quarter-turn durations of the spin, in order.
    static std::vector<float> QuarterTurnSeconds();

    void HandleCardClick();

protected:
    void OnCreate() override;
    void DisposeSelf() override;

private:
    void HookButton();
    void Flip();

    std::shared_ptr<Lotto::Data::KenoMiniPathElementVO> m_DataVO;
    std::shared_ptr<Engine::Tweening::Sequence> m_FlipSequence;
    std::shared_ptr<Engine::Tweening::Sequence> m_PlayInSequence;
    std::shared_ptr<Engine::Transform> m_SelectedCardContainer;
    bool m_IsFront = false;
    bool m_IsComplete = false;
    bool m_ButtonHooked = false;
};

}  // namespace Vexlo::Keno
