#include "games/lotto/card/LottoCardSounds.h"

#include "framework/audio/AudioManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

void LottoCardSounds::Play(const std::string& clipKey) {
    const auto& manager = AppContent::Instance()->AudioManager;
    if (!manager || manager->IsDisposed()) return;
    manager->Play(clipKey, -1, 0, 0);
}

}  // namespace Vexlo::Lotto::Cards
