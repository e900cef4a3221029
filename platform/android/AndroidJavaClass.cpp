/*
 * Looks the Java class up once, at construction, then forwards static calls and field reads to it
 * until Dispose. The typed helpers go through the general calls, and so share their check for a
 * released handle.
 */
#include "platform/android/AndroidJavaClass.h"

#include <stdexcept>

#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/INativeClass.h"

namespace Platform::Android {

AndroidJavaClass::AndroidJavaClass(const std::string& className) : m_ClassName(className) {
    m_Class = AndroidBridge::FindClass(className);
    // Throwing before HandleOpened keeps a failed lookup from being counted as an open handle.
    if (!m_Class) throw std::runtime_error("java.lang.ClassNotFoundException: " + className);
    AndroidBridge::HandleOpened();
}

AndroidJavaClass::~AndroidJavaClass() = default;

JavaValue AndroidJavaClass::CallStatic(const std::string& method, const JavaArgs& args) {
    if (m_Disposed) throw std::logic_error("[AndroidJavaClass] - call on a released handle: " + m_ClassName);
    // Recorded after the released check and before the call, so a rejected call leaves no record
    // while one that throws inside the class does.
    AndroidBridge::RecordCall(m_ClassName, method, args);
    return m_Class->CallStatic(method, args);
}

std::string AndroidJavaClass::CallStaticString(const std::string& method, const JavaArgs& args) {
    JavaValue v = CallStatic(method, args);
    // Only a text result passes; a number or bool also gives the empty text, without conversion.
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

JavaValue AndroidJavaClass::GetStatic(const std::string& field) {
    if (m_Disposed) throw std::logic_error("[AndroidJavaClass] - read on a released handle: " + m_ClassName);
    return m_Class->GetStatic(field);
}

std::shared_ptr<AndroidJavaObject> AndroidJavaClass::GetStaticObject(const std::string& field) {
    JavaValue v = GetStatic(field);
    if (auto* o = std::get_if<std::shared_ptr<AndroidJavaObject>>(&v)) return *o;
    return nullptr;
}

void AndroidJavaClass::Dispose() {
    // Repeated calls stop here, so each handle reports its release at most once.
    if (m_Disposed) return;
    m_Disposed = true;
    m_Class.reset();
    AndroidBridge::HandleReleased();
}

}  // namespace Platform::Android
