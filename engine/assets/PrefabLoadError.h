#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A prefab or scene document that cannot be loaded: an unknown component type or field, a value of
// the wrong form, a reference to a path or asset that is not there. It names the document and the
// path in it (scene object path, then component type and field).
class PrefabLoadError : public std::runtime_error {
public:
    PrefabLoadError(const std::string& document, const std::string& path, const std::string& problem)
        : std::runtime_error("[Engine] Couldn't load " + document + " at " + path + ": " + problem),
          m_Document(document),
          m_Path(path) {}

    const std::string& document() const { return m_Document; }
    const std::string& path() const { return m_Path; }

private:
    std::string m_Document;
    std::string m_Path;
};

}  // namespace Engine
