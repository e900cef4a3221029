#pragma once

namespace Vexlo::Lotto::UI {

// What opens the keno winners prompt: nothing yet, the prompt fetches its winners itself.
class KenoWinnersPromptInitData {};

}  // namespace Vexlo::Lotto::UI
