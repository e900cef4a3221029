#pragma once

#include <string>

namespace Vexlo::Lotto::GiftPack {

// The copy of a key from the app's locale manager; the key itself when there is none.
std::string Copy(const char* key);
// Upper case of the ASCII letters; other characters pass unchanged.
std::string Upper(std::string text);
// The copy of the key with {cv_name} replaced by the player's full name in upper case, made safe for
// a rich-text label.
std::string CopyWithPlayerName(const char* key);

}  // namespace Vexlo::Lotto::GiftPack
