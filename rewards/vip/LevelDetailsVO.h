#pragma once

#include <cstdint>
#include <string>

#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One rewards level: its token range, welcome tokens, wheel prizes, colours, pop-up texts and gem
// images. Empty texts take their defaults after reading, so readers never meet an empty colour.
class LevelDetailsVO : public Tarsil::Data::TAbstractDataVO {
public:
    // The non-player grey (152, 152, 152).
    static constexpr const char* DEFAULT_HEX_COLOR = "#989898";
    static constexpr const char* DEFAULT_COLOR = "#FFFFFF";
    static constexpr const char* GEM_IMAGE_SIZE = "192x192";

    uint64_t MinTokens = 0;
    // 0 means no upper bound.
    uint64_t MaxTokens = 0;
    uint64_t WelcomePlayerTokens = 0;
    uint64_t WelcomeVipTokens = 0;
    uint64_t WelcomeVipEliteTokens = 0;
    int32_t WheelPrizeMinCount = 0;
    int32_t WheelPrizeMaxAmount = 0;
    int32_t TokenLeaderboard = 0;
    std::string Name;
    std::string HexColor;
    std::string LightColor;
    std::string DarkColor;
    std::string BackgroundColor;
    std::string BackgroundTextColor;
    std::string NoSpinMessageHeadline;
    std::string NoSpinMessageBody;
    std::string WithSpinMessageHeadline;
    std::string WithSpinMessageBody;
    std::string GemSliderMessage;
    // Image size (such as "192x192") to image address.
    Tarsil::Data::OrderedMap<std::string, std::string> Images;
    // The 192x192 image over https, or empty.
    std::string GemImageURL;

    LevelDetailsVO() { SetDefaults(); }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("name", &LevelDetailsVO::Name),
                          ReadOnly("hex_color", &LevelDetailsVO::HexColor),
                          ReadOnly("light_color", &LevelDetailsVO::LightColor),
                          ReadOnly("dark_color", &LevelDetailsVO::DarkColor),
                          ReadOnly("bg_color", &LevelDetailsVO::BackgroundColor),
                          ReadOnly("bg_text_color", &LevelDetailsVO::BackgroundTextColor),
                          ReadOnly("no_spin_msg_headline", &LevelDetailsVO::NoSpinMessageHeadline),
                          ReadOnly("no_spin_msg_body", &LevelDetailsVO::NoSpinMessageBody),
                          ReadOnly("with_spin_msg_headline", &LevelDetailsVO::WithSpinMessageHeadline),
                          ReadOnly("with_spin_msg_body", &LevelDetailsVO::WithSpinMessageBody),
                          ReadOnly("gem_slider_msg", &LevelDetailsVO::GemSliderMessage),
                          ReadOnly("images", &LevelDetailsVO::Images));
    }
    // The eight numbers come as texts; one missing or unreadable keeps its value.
    void DeserializeProperties() override;

    // The address stored under exactly this size, or empty.
    std::string GetImageURL(const std::string& imageSize) const;
    // Gives every empty colour its default.
    void SetDefaults();
};

}  // namespace Vexlo::Lotto::Data
