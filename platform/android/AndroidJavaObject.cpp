/*
 * Reports each handle as opened on construction and as released on the first Dispose; later calls
 * do nothing, and destruction alone reports no release.
 */
#include "platform/android/AndroidJavaObject.h"

#include "platform/android/AndroidBridge.h"

namespace Platform::Android {

AndroidJavaObject::AndroidJavaObject(std::string className) : m_ClassName(std::move(className)) {
    AndroidBridge::HandleOpened();
}

AndroidJavaObject::~AndroidJavaObject() = default;

void AndroidJavaObject::Dispose() {
    if (m_Disposed) return;
    m_Disposed = true;
    AndroidBridge::HandleReleased();
}

}  // namespace Platform::Android
