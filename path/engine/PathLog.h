#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"

namespace Vexlo::Lotto::Path {

// The diagnostic lines of the path engine: the controller writes magenta, nodes and the tile
// progress store cyan, each with its class name.
struct PathLog {
    static constexpr char CONTROLLER_COLOR[] = "#FF00FF";
    static constexpr char NODE_COLOR[] = "#00FFFF";

    static void Write(const char* color, const std::string& className, const std::string& message) {
        Engine::Log::Info(std::string("<color=") + color + ">[" + className + "] - " + message + "</color>");
    }

    // The class name of an object without its namespaces ("PathNodeLottoCard").
    static std::string ClassName(const std::type_info& type) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : type.name();
        std::free(demangled);
        const auto colons = name.rfind("::");
        return colons == std::string::npos ? name : name.substr(colons + 2);
    }
};

}  // namespace Vexlo::Lotto::Path
