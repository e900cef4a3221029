#pragma once

#include "framework/core/TAbstractDisposable.h"

namespace Vexlo::Common::SDK {

// Base of the outside-service managers: switched on by the app configuration, and ready for calls.
class BaseVexloSDKManager : public Tarsil::Core::TAbstractDisposable {
public:
    explicit BaseVexloSDKManager(bool isEnabled) : m_IsEnabled(isEnabled) {}

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool value) { m_IsEnabled = value; }
    bool IsAvailable() const { return m_IsAvailable; }
    void SetIsAvailable(bool value) { m_IsAvailable = value; }

    bool CanUse() const { return m_IsAvailable && m_IsEnabled; }

protected:
    bool m_IsEnabled;
    bool m_IsAvailable = true;
};

}  // namespace Vexlo::Common::SDK
