/*
 * Fills one level record in three steps that depend on their order: the numbers sent as texts,
 * then the table fields, then what is derived from them. The gem image address needs the image map
 * that the table read fills, and the default colours go in last, where the read left a colour
 * empty.
 */
#include "rewards/vip/LevelDetailsVO.h"

#include <type_traits>

#include "framework/data/FieldTableSerialization.h"
#include "framework/net/URLUtil.h"
#include "framework/system/Culture.h"

namespace Vexlo::Lotto::Data {

namespace {
template <typename T>
void ReadNumberText(Tarsil::Data::SerializationHelper& s, std::string_view key, T& field) {
    // Parses into a local and copies only on success, so a bad text cannot wipe the field.
    const auto text = s.DeserializeElement<std::string>(key);
    if constexpr (std::is_same_v<T, uint64_t>) {
        uint64_t v = 0;
        if (Tarsil::System::Culture::TryParseUInt64(text, v)) field = v;
    } else {
        int32_t v = 0;
        if (Tarsil::System::Culture::TryParseInt32(text, v)) field = v;
    }
}
}  // namespace

void LevelDetailsVO::DeserializeProperties() {
    auto s = Serialization();
    ReadNumberText(*s, "min_tokens", MinTokens);
    ReadNumberText(*s, "max_tokens", MaxTokens);
    ReadNumberText(*s, "welcome_player_tokens", WelcomePlayerTokens);
    ReadNumberText(*s, "welcome_vip_tokens", WelcomeVipTokens);
    ReadNumberText(*s, "welcome_vip_elite_tokens", WelcomeVipEliteTokens);
    ReadNumberText(*s, "wheel_prize_min_count", WheelPrizeMinCount);
    ReadNumberText(*s, "wheel_prize_max_amt", WheelPrizeMaxAmount);
    ReadNumberText(*s, "token_leaderboard_prize_amt", TokenLeaderboard);
    Tarsil::Data::ReadFields(*this, Fields());
    // Must follow ReadFields, which fills Images. With no 192x192 entry the lookup gives an empty
    // text, and a missing result also ends as empty.
    GemImageURL = Tarsil::Util::URLUtil::SetHTTPS(GetImageURL(GEM_IMAGE_SIZE)).value_or("");
    SetDefaults();
}

std::string LevelDetailsVO::GetImageURL(const std::string& imageSize) const {
    const std::string* url = Images.Find(imageSize);
    return url ? *url : std::string();
}

void LevelDetailsVO::SetDefaults() {
    // Only the main colour falls back to grey; the other four fall back to white.
    if (HexColor.empty()) HexColor = DEFAULT_HEX_COLOR;
    for (std::string* color : {&LightColor, &DarkColor, &BackgroundColor, &BackgroundTextColor})
        if (color->empty()) *color = DEFAULT_COLOR;
}

}  // namespace Vexlo::Lotto::Data
