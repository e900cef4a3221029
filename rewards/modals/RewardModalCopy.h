#pragma once

#include <memory>
#include <string>

namespace Tarsil::Locale {
class LocaleManager;
}

namespace Vexlo::Lotto::UI {

// The copy text of a key, or the modal's own default text while the copy has no text for it.
struct RewardModalCopy {
    static std::string Get(const std::shared_ptr<Tarsil::Locale::LocaleManager>& locale,
                           const std::string& key, const std::string& defaultText);
};

}  // namespace Vexlo::Lotto::UI
