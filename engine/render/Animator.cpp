/*
 * Stores animator parameters by name and logs the calls that change them. Setters write a map and
 * append to one shared log, which records the parameter's name but not its value; getters read the
 * maps and leave no log entry.
 */
#include "engine/render/Animator.h"

namespace Engine {
namespace {

// A name that was never set reads as the fallback. V comes from the fallback alone, so 0.0f makes
// the result a float.
template <typename M, typename V>
V Lookup(const M& map, const std::string& name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

// Layer and start time are ignored.
void Animator::Play(const std::string& stateName, int, float) {
    m_State = stateName;
    m_Calls.push_back("Play:" + stateName);
}

void Animator::SetTrigger(const std::string& name) {
    m_Triggers[name] = true;
    m_Calls.push_back("SetTrigger:" + name);
}

void Animator::ResetTrigger(const std::string& name) {
    // Stores false instead of erasing; IsTriggerSet answers the same either way.
    m_Triggers[name] = false;
    m_Calls.push_back("ResetTrigger:" + name);
}

void Animator::SetBool(const std::string& name, bool value) {
    m_Bools[name] = value;
    m_Calls.push_back("SetBool:" + name);
}

void Animator::SetFloat(const std::string& name, float value) {
    m_Floats[name] = value;
    m_Calls.push_back("SetFloat:" + name);
}

void Animator::SetInteger(const std::string& name, int value) {
    m_Ints[name] = value;
    m_Calls.push_back("SetInteger:" + name);
}

bool Animator::GetBool(const std::string& name) const {
    return Lookup(m_Bools, name, false);
}

float Animator::GetFloat(const std::string& name) const {
    return Lookup(m_Floats, name, 0.0f);
}

int Animator::GetInteger(const std::string& name) const {
    return Lookup(m_Ints, name, 0);
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return Lookup(m_Triggers, name, false);
}

}  // namespace Engine
