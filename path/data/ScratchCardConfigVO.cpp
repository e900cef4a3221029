/*
 * Turns a scratch card's game data into the card's look and moves that look to and from JSON.
 * Colours go one by one through SaveColor and GetColor, since the field tables hold none; the
 * type, images, paths and counts go through the tables. The colour and image keys start with a
 * capital, unlike the same keys in the game data.
 */
#include "path/data/ScratchCardConfigVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "path/data/ScratchCardGameDataVO.h"

namespace Vexlo::Lotto::Data {

namespace {
// Folds an empty text into none: "a.png" passes through, while "" and none both give none.
std::optional<std::string> UnlessEmpty(const std::optional<std::string>& text) {
    return text && !text->empty() ? text : std::nullopt;
}
}  // namespace

// Type and both counts are not taken from the game data, so Type stays MATCH_3_OF_6 and the counts
// stay 0 until set. The splash is the one path copied without UnlessEmpty, so an empty splash
// stays empty.
ScratchCardConfigVO::ScratchCardConfigVO(const AppLobby::ScratchCardGameDataVO& gameData)
    : ScratchContainerBorderColor(gameData.ScratchContainerBorderColor),
      ScratchContainerFillColor(gameData.ScratchContainerFillColor),
      TitleTextColor(gameData.TitleTextColor),
      PrizeValueTextColorCash(gameData.PrizeValueTextColorCash),
      PrizeValueTextColorTokens(gameData.PrizeValueTextColorTokens),
      PrizeTypeTextColor(gameData.PrizeTypeTextColor),
      PrizeNumberTextColor(gameData.PrizeNumberTextColor),
      PrizeMatchTextColor(gameData.PrizeMatchTextColor),
      CardLogoPath(UnlessEmpty(gameData.CardLogoPath)),
      CardBackgroundPath(UnlessEmpty(gameData.CardBackgroundPath)),
      ScratchBackgroundPath(UnlessEmpty(gameData.ScratchBackgroundPath)),
      ScratchForegroundPath(UnlessEmpty(gameData.ScratchForegroundPath)),
      Multiplier5xIcon(UnlessEmpty(gameData.Multiplier5xIcon)),
      Multiplier10xIcon(UnlessEmpty(gameData.Multiplier10xIcon)),
      SplashImagePath(gameData.GameDataVO::SplashImagePath) {}

void ScratchCardConfigVO::SerializeProperties() {
    SaveColor("ScratchContainerBorderColor", ScratchContainerBorderColor);
    SaveColor("ScratchContainerFillColor", ScratchContainerFillColor);
    SaveColor("TitleTextColor", TitleTextColor);
    SaveColor("PrizeValueTextColorCash", PrizeValueTextColorCash);
    SaveColor("PrizeValueTextColorTokens", PrizeValueTextColorTokens);
    SaveColor("PrizeTypeTextColor", PrizeTypeTextColor);
    SaveColor("PrizeNumberTextColor", PrizeNumberTextColor);
    SaveColor("PrizeMatchTextColor", PrizeMatchTextColor);
    Tarsil::Data::WriteFields(*this, Fields());
}

// Only a missing text reads as none, except the splash, which is never none.
void ScratchCardConfigVO::DeserializeProperties() {
    // A missing colour comes back grey, not the clear that a new record starts with.
    ScratchContainerBorderColor = GetColor("ScratchContainerBorderColor");
    ScratchContainerFillColor = GetColor("ScratchContainerFillColor");
    Tarsil::Data::ReadFields(*this, SplashFields());
    // The splash is not in Fields(), so the table read at the end cannot undo this default.
    if (!SplashImagePath) SplashImagePath = "";
    TitleTextColor = GetColor("TitleTextColor");
    PrizeValueTextColorCash = GetColor("PrizeValueTextColorCash");
    PrizeValueTextColorTokens = GetColor("PrizeValueTextColorTokens");
    PrizeTypeTextColor = GetColor("PrizeTypeTextColor");
    PrizeNumberTextColor = GetColor("PrizeNumberTextColor");
    PrizeMatchTextColor = GetColor("PrizeMatchTextColor");
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
