#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Engine {

// An open asset bundle. Unloading closes it; with unloadAllLoadedObjects the objects already taken
// from it go too, otherwise they stay usable.
class AssetBundle : public Object {
public:
    explicit AssetBundle(std::string name) : m_Name(std::move(name)) {}

    const std::string& name() const { return m_Name; }
    bool isLoaded() const { return m_Loaded; }
    bool unloadedAllObjects() const { return m_UnloadedAllObjects; }

    void Unload(bool unloadAllLoadedObjects) {
        m_Loaded = false;
        m_UnloadedAllObjects = unloadAllLoadedObjects;
    }

private:
    std::string m_Name;
    bool m_Loaded = true;
    bool m_UnloadedAllObjects = false;
};

}  // namespace Engine
