/*
 * Passes each lotto card sound key straight on to AppSounds.
 */
#include "games/lotto/card/LottoCardSounds.h"

#include "shell/context/AppSounds.h"

namespace Vexlo::Lotto::Cards {

void LottoCardSounds::Play(const std::string& clipKey) {
    AppSounds::Play(clipKey);
}

}  // namespace Vexlo::Lotto::Cards
