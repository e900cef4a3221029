#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Data {

// The prize of the day that players can enter with tokens (app configuration "dailyPrize").
class DailyPrizeVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Code;
    std::string Title;
    std::string Detail;
    std::string Description;
    uint64_t Tokens = 0;
    // URL of the prize image.
    std::string Image;
    Tarsil::System::DateTime Timestamp{0, Tarsil::System::DateTimeKind::Utc};

    // A prize is shown only with a title, a description and an image.
    bool HasPrize() const { return !Title.empty() && !Description.empty() && !Image.empty(); }

    // "tokens" and "timestamp" are numbers in texts, read leniently by hand.
    static constexpr auto Fields() {
        return FieldTable(Field("code", &DailyPrizeVO::Code), Field("title", &DailyPrizeVO::Title),
                          Field("detail", &DailyPrizeVO::Detail),
                          Field("description", &DailyPrizeVO::Description),
                          Field("image", &DailyPrizeVO::Image));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
