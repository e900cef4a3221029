/*
 * Fades one light image in and out through the tween library. Creation hides the image, PlayIn
 * starts an endless blink and PlayOut replaces it with a single fade to transparent. The methods
 * share the image itself as the key for killing tweens, so each start clears what ran on it
 * before.
 */
#include "devtools/legacy/VevazEdedeMenuLightElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {
// The registration runs as a side effect of setting up this constant at static initialization;
// nothing here reads its value.
const bool s_Registered = Engine::ComponentRegistry::Register<VevazEdedeMenuLightElement>(
    "Vexlo.Lotto.UI.VevazEdedeMenuLightElement", [](Engine::FieldTable<VevazEdedeMenuLightElement>& f) {
        f.Field("LightImageOn", &VevazEdedeMenuLightElement::LightImageOn);
    });
}  // namespace

void VevazEdedeMenuLightElement::OnCreate() {
    if (LightImageOn) LightImageOn->SetEnabled(false);
}

// A repeated call must not leave two loops writing the same alpha, hence the kill before the new
// fade. Each pass lasts 0.5 seconds, so once the delay is over a full rise and fall takes one
// second.
void VevazEdedeMenuLightElement::PlayIn(float delay) {
    LightImageOn->SetEnabled(true);
    LightImageOn->SetColor(Engine::Color(1, 1, 1, 0));
    Tweens::Kill(LightImageOn);
    // A loop count of -1 never completes by itself; PlayOut or DisposeSelf has to kill it.
    Engine::Tweening::Fade(LightImageOn, 1, BLINK_SECONDS)
        ->SetDelay(delay)
        ->SetEase(Ease::InOutFlash)
        ->SetLoops(-1, Engine::Tweening::LoopType::Yoyo);
}

void VevazEdedeMenuLightElement::PlayOut() {
    // The blink would go on writing alpha against this fade. The new fade starts from whatever
    // alpha the blink had reached and leaves the image enabled.
    Tweens::Kill(LightImageOn);
    Engine::Tweening::Fade(LightImageOn, 0, BLINK_SECONDS)->SetEase(Ease::InOutFlash);
}

void VevazEdedeMenuLightElement::DisposeSelf() {
    if (LightImageOn) Tweens::Kill(LightImageOn);
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
