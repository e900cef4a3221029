#pragma once

namespace Engine {

// Registers the engine's own component types and their fields with the component registry, which
// does it on its first use.
class EngineComponentTypes {
public:
    static void Register();
};

}  // namespace Engine
