/*
 * Turns a mangled type name into readable C++, or returns it unchanged when demangling fails.
 */
#include "engine/assets/FieldTable.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine::Detail {

std::string TypeNameOf(const char* mangledName) {
    int status = 0;
    char* d = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : mangledName;
    std::free(d);
    return out;
}

}  // namespace Engine::Detail
