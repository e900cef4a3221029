#pragma once

#include <string>
#include <utility>

#include "engine/core/Vector2.h"

namespace Vexlo::Lotto::Cards {

// What a coaching bubble shows and where: its text, its anchored position and how long it stays up
// after its play-in.
class CoachingBubbleInitData {
public:
    CoachingBubbleInitData(std::string text, Engine::Vector2 position, float autoCloseDelaySeconds)
        : m_Text(std::move(text)), m_Position(position), m_AutoCloseDelaySeconds(autoCloseDelaySeconds) {}

    const std::string& Text() const { return m_Text; }
    void SetText(std::string value) { m_Text = std::move(value); }
    Engine::Vector2 Position() const { return m_Position; }
    void SetPosition(Engine::Vector2 value) { m_Position = value; }
    float AutoCloseDelaySeconds() const { return m_AutoCloseDelaySeconds; }
    void SetAutoCloseDelaySeconds(float value) { m_AutoCloseDelaySeconds = value; }

private:
    std::string m_Text;
    Engine::Vector2 m_Position;
    float m_AutoCloseDelaySeconds;
};

}  // namespace Vexlo::Lotto::Cards
