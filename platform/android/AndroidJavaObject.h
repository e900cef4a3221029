#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Platform::Android {

// A handle on a Java object. A handle counts as live (AndroidBridge::LiveHandleCount) until it is
// disposed.
class AndroidJavaObject : public Engine::Object {
public:
    explicit AndroidJavaObject(std::string className);
    ~AndroidJavaObject() override;

    const std::string& ClassName() const { return m_ClassName; }
    void Dispose();
    bool IsDisposed() const { return m_Disposed; }

private:
    std::string m_ClassName;
    bool m_Disposed = false;
};

}  // namespace Platform::Android
