/*
 * Looks up copy text and falls back to the caller's default.
 */
#include "rewards/modals/RewardModalCopy.h"

#include "framework/locale/LocaleManager.h"

namespace Vexlo::Lotto::UI {

std::string RewardModalCopy::Get(const std::shared_ptr<Tarsil::Locale::LocaleManager>& locale,
                                 const std::string& key, const std::string& defaultText) {
    if (!locale) return defaultText;
    auto text = locale->GetCopy(key);
    // A result equal to the key counts as missing text, so raw keys never reach a label.
    return text == key ? defaultText : text;
}

}  // namespace Vexlo::Lotto::UI
