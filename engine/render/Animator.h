#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

// An animation state machine. Nothing is animated, so it keeps the state last played, the
// parameters set and every call made, in order ("Play:Idle", "SetTrigger:Open", "ResetTrigger:Open").
class Animator : public Component {
public:
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);

    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    // Whether a trigger is set and not yet reset.
    bool IsTriggerSet(const std::string& name) const;

    const std::string& currentState() const { return m_State; }
    const std::vector<std::string>& calls() const { return m_Calls; }
    float speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

private:
    std::string m_State;
    std::vector<std::string> m_Calls;
    std::map<std::string, bool, std::less<>> m_Bools;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, int, std::less<>> m_Ints;
    std::map<std::string, bool, std::less<>> m_Triggers;
    float m_Speed = 1;
};

}  // namespace Engine
