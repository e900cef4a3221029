#pragma once

namespace Vexlo::Lotto::Path {

// Registers the provider of each of the app's 17 node types with the app context, once per run;
// the app context calls it before it builds its provider table.
class PathNodeProviders {
public:
    static void EnsureRegistered();
};

}  // namespace Vexlo::Lotto::Path
