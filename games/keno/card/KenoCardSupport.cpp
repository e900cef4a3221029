/*
 * Gives the keno card's parts one way to the app's clock, copy and sounds.
 */
#include "games/keno/card/KenoCardSupport.h"

#include "framework/locale/LocaleManager.h"
#include "games/keno/clock/KenoController.h"
#include "games/lotto/card/LottoCardSounds.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

std::shared_ptr<IKenoController> KenoCardSupport::AppClock() {
    return Lotto::AppContent::Instance()->KenoController();
}

// Without a locale manager the key itself is returned, so a label shows the key instead of staying
// blank.
std::string KenoCardSupport::Copy(const std::string& key) {
    const auto& locale = Lotto::AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

void KenoCardSupport::PlaySound(const std::string& clip) {
    Lotto::Cards::LottoCardSounds::Play(clip);
}

}  // namespace Vexlo::Keno
