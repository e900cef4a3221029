#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "platform/android/JavaValue.h"

namespace Platform::Android {

class INativeClass;

// A handle on a Java class, through which static methods are called and static fields read.
// Making a handle of a class that the bridge does not know throws, as the Java side would.
class AndroidJavaClass : public Engine::Object {
public:
    explicit AndroidJavaClass(const std::string& className);
    ~AndroidJavaClass() override;

    const std::string& ClassName() const { return m_ClassName; }

    JavaValue CallStatic(const std::string& method, const JavaArgs& args = {});
    // A static method returning text; a null result gives the empty text.
    std::string CallStaticString(const std::string& method, const JavaArgs& args = {});
    JavaValue GetStatic(const std::string& field);
    std::shared_ptr<AndroidJavaObject> GetStaticObject(const std::string& field);

    void Dispose();
    bool IsDisposed() const { return m_Disposed; }

private:
    std::string m_ClassName;
    std::shared_ptr<INativeClass> m_Class;
    bool m_Disposed = false;
};

}  // namespace Platform::Android
