#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Engine {

// Base of the assets that bundles and built-in resources hand out: prefabs, sprites, text assets.
// An asset is shared by everything that loaded it; closing its bundle together with its loaded
// objects destroys it, after which it reads as none (the engine's null test).
class Asset : public Object {
public:
    const std::string& name() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }

    bool IsDestroyed() const { return m_Destroyed; }
    void Destroy() {
        m_Destroyed = true;
        CutListeners();
    }

private:
    std::string m_Name;
    bool m_Destroyed = false;
};

}  // namespace Engine
