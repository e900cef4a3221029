/*
 * Holds the theme's values together with three static tables that pair a JSON key with a member
 * pointer. Saving and loading walk these tables and apply the pointers to the object at hand, so
 * the tables alone decide what is stored. They are split by how a value is converted: colours,
 * plain values, and paths that may be left out. A new member therefore needs a default here and an
 * entry in the table that fits its type.
 */
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "path/data/ThemeConfigVO.h"

namespace Vexlo::Lotto::Data {

// An earlier theme of the lotto card, which no flow of the app creates or reads: ball and font
// colours, the power-prize card's flags and label offset, and its images. Each JSON key names the
// property of the same name. Colours are white when made and grey when read and missing.
class LottoCardConfigVO : public ThemeConfigVO {
public:
    // The white defaults last only until a read, which assigns each colour anew. The ball has one
    // colour for each of three states: normal, picked by hand and picked by quick pick.
    Engine::Color BallColorNormal = Engine::Color::white();
    Engine::Color BallColorManualSelected = Engine::Color::white();
    Engine::Color BallColorQuickSelected = Engine::Color::white();
    // The font colours follow the same three states, each with a face and an outline.
    Engine::Color FontColorNormalFace = Engine::Color::white();
    Engine::Color FontColorNormalOutline = Engine::Color::white();
    Engine::Color FontColorManualFace = Engine::Color::white();
    Engine::Color FontColorManualOutline = Engine::Color::white();
    Engine::Color FontColorQuickFace = Engine::Color::white();
    Engine::Color FontColorQuickOutline = Engine::Color::white();
    // This group has a single selected state, with no split between manual and quick.
    Engine::Color PPFontColorNormalFace = Engine::Color::white();
    Engine::Color PPFontColorNormalOutline = Engine::Color::white();
    Engine::Color PPFontColorSelectedFace = Engine::Color::white();
    Engine::Color PPFontColorSelectedOutline = Engine::Color::white();
    // From here on each colour stands alone, without an outline partner.
    Engine::Color FontColorVevazEdedeJackpotFace = Engine::Color::white();
    Engine::Color FontColorVevazEdedeBallInstructionsFace = Engine::Color::white();
    Engine::Color FontColorVevazEdedeStep1Main = Engine::Color::white();
    Engine::Color FontColorVevazEdedeStep1Sub = Engine::Color::white();
    Engine::Color FontColorVevazEdedeIntro = Engine::Color::white();
    // The flags and the offset are written even at their defaults, unlike the empty paths.
    bool UseBallOutlineGraphics = false;
    bool IsVevazEdedeCard = false;
    bool IsVevazEdedeBonus = false;
    float VevazEdedeIntroLblsOffset = 0;
    // An empty path means that none is set, and its key is then left out when the theme is saved.
    std::string AnimCenterPath;
    std::string AnimLeftPath;
    std::string AnimPopPath;
    std::string AnimRightPath;
    std::string CardBackgroundStep2Path;
    std::string CardBackgroundPath;
    std::string BannerPopPath;
    std::string BannerPath;
    std::string Step2BigBallPath;

    // Written in these tables' order: colours as "0x" texts, the flags and the offset, then the
    // paths that are not empty.
    static constexpr auto ColorFields() {
        // The entries must be Engine::Color members, because the save and load code hands each one
        // to the colour helpers. The key is a text of its own: renaming a member without touching
        // its key keeps stored themes readable, while changing the key cuts them off from the
        // value.
        return FieldTable(
            Field("BallColorNormal", &LottoCardConfigVO::BallColorNormal),
            Field("BallColorManualSelected", &LottoCardConfigVO::BallColorManualSelected),
            Field("BallColorQuickSelected", &LottoCardConfigVO::BallColorQuickSelected),
            Field("FontColorNormalFace", &LottoCardConfigVO::FontColorNormalFace),
            Field("FontColorNormalOutline", &LottoCardConfigVO::FontColorNormalOutline),
            Field("FontColorManualFace", &LottoCardConfigVO::FontColorManualFace),
            Field("FontColorManualOutline", &LottoCardConfigVO::FontColorManualOutline),
            Field("FontColorQuickFace", &LottoCardConfigVO::FontColorQuickFace),
            Field("FontColorQuickOutline", &LottoCardConfigVO::FontColorQuickOutline),
            Field("PPFontColorNormalFace", &LottoCardConfigVO::PPFontColorNormalFace),
            Field("PPFontColorNormalOutline", &LottoCardConfigVO::PPFontColorNormalOutline),
            Field("PPFontColorSelectedFace", &LottoCardConfigVO::PPFontColorSelectedFace),
            Field("PPFontColorSelectedOutline", &LottoCardConfigVO::PPFontColorSelectedOutline),
            Field("FontColorVevazEdedeJackpotFace", &LottoCardConfigVO::FontColorVevazEdedeJackpotFace),
            Field("FontColorVevazEdedeBallInstructionsFace",
                  &LottoCardConfigVO::FontColorVevazEdedeBallInstructionsFace),
            Field("FontColorVevazEdedeStep1Main", &LottoCardConfigVO::FontColorVevazEdedeStep1Main),
            Field("FontColorVevazEdedeStep1Sub", &LottoCardConfigVO::FontColorVevazEdedeStep1Sub),
            Field("FontColorVevazEdedeIntro", &LottoCardConfigVO::FontColorVevazEdedeIntro));
    }
    // These values need no special treatment and go through the generic reader and writer in both
    // directions, so bool and float can share one table.
    static constexpr auto Fields() {
        return FieldTable(Field("UseBallOutlineGraphics", &LottoCardConfigVO::UseBallOutlineGraphics),
                          Field("IsVevazEdedeCard", &LottoCardConfigVO::IsVevazEdedeCard),
                          Field("IsVevazEdedeBonus", &LottoCardConfigVO::IsVevazEdedeBonus),
                          Field("VevazEdedeIntroLblsOffset", &LottoCardConfigVO::VevazEdedeIntroLblsOffset));
    }
    // Kept apart from Fields because the two directions differ: saving goes entry by entry to skip
    // empty texts, while loading uses the same generic reader as the plain values. An entry moved
    // to Fields would be written even when empty.
    static constexpr auto PathFields() {
        return FieldTable(Field("AnimCenterPath", &LottoCardConfigVO::AnimCenterPath),
                          Field("AnimLeftPath", &LottoCardConfigVO::AnimLeftPath),
                          Field("AnimPopPath", &LottoCardConfigVO::AnimPopPath),
                          Field("AnimRightPath", &LottoCardConfigVO::AnimRightPath),
                          Field("CardBackgroundStep2Path", &LottoCardConfigVO::CardBackgroundStep2Path),
                          Field("CardBackgroundPath", &LottoCardConfigVO::CardBackgroundPath),
                          Field("BannerPopPath", &LottoCardConfigVO::BannerPopPath),
                          Field("BannerPath", &LottoCardConfigVO::BannerPath),
                          Field("Step2BigBallPath", &LottoCardConfigVO::Step2BigBallPath));
    }
    // Output order follows the tables, colours first and paths last; moving an entry within a
    // table moves its key in the output.
    void SerializeProperties() override;
    // Looks values up by key, so the order in which they were written does not matter.
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
