#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// One day tile of the daily token bonus prompt: next, current or complete. A current tile fills its
// picture and pulses; a complete one fills its picture and pops its check mark in.
class DailyTokenBonusDayElement : public Tarsil::Core::TBehaviour {
public:
    static constexpr char TWEEN_ID[] = "DTBTween";
    static constexpr float FILL_SECONDS = 0.5f;
    static constexpr float CHECK_DELAY = 0.2f;
    static constexpr float CHECK_SECONDS = 0.5f;
    static constexpr float PULSE_SCALE = 1.15f;
    static constexpr float PULSE_SECONDS = 0.1f;

    static void DescribeFields(Engine::FieldTable<DailyTokenBonusDayElement>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Content;
    std::shared_ptr<Engine::UI::Image> CurrentImg;
    std::shared_ptr<Engine::UI::Image> NextImg;
    std::shared_ptr<Engine::UI::Image> CompletedImg;
    std::shared_ptr<Engine::UI::Image> CheckMarkImg;
    // Optional: some tiles have no day label.
    std::shared_ptr<Engine::UI::Label> DayLbl;
    std::shared_ptr<Engine::UI::Label> DayNumberLbl;
    std::shared_ptr<Engine::UI::Label> TokensLbl;
    std::shared_ptr<Engine::UI::Label> AwardAmountLbl;
    Engine::Color NextColor;
    Engine::Color CurrentColor;
    Engine::Color CurrentTokenColor;
    Engine::Color CompleteColor;

    // The next look, showing the day's award.
    void Init(const std::string& awardAmount);
    void Animate(float delay, bool isCurrent, bool isComplete);

protected:
    void DisposeSelf() override;

private:
    void SetLabelColors(Engine::Color day, Engine::Color tokens);
    void HandleCompleteFilled();
    void HandleCurrentFilled();
};

}  // namespace Vexlo::Lotto::UI
