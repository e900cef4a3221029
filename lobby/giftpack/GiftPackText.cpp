/*
 * Looks up gift-pack copy and prepares the player's name for it, reading both from the app
 * context.
 */
#include "lobby/giftpack/GiftPackText.h"

#include <algorithm>
#include <cctype>

#include "framework/locale/LocaleManager.h"
#include "framework/locale/StringContextualizer.h"
#include "lobby/RichTextEscape.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::GiftPack {

std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

std::string Upper(std::string text) {
    // Taken as unsigned char because std::toupper is undefined for negative values, which bytes
    // above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string CopyWithPlayerName(const char* key) {
    // Upper case comes before escaping, so the escape's own characters are not changed.
    const std::string name = AppLobby::EscapeRichText(Upper(AppContent::Instance()->GetFullUserName()));
    return Tarsil::Util::StringContextualizer::ParseVars(Copy(key), {{"cv_name", name}});
}

}  // namespace Vexlo::Lotto::GiftPack
