/*
 * These tests cover how theme records turn colour texts into colours and back, and how the
 * loader's colours treat transparency. Reading goes through GetColor on a record built from JSON,
 * and writing goes through a small derived record whose output is compared as exact text. The
 * remaining checks cover leaving out empty texts and forcing the loader background to be opaque.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "path/data/LoaderConfigVO.h"
#include "path/data/PathGameConfigVO.h"
#include "path/data/tests/ColorExpect.h"

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;
using namespace PathDataTesting;

namespace {

class ThemeRecordsTest : public Engine::Testing::EngineTest {};

// After two leading characters come four pairs of hex digits for red, green, blue and alpha.
// "0xFF000080" splits into FF, 00, 00 and 80, giving 1, 0, 0 and 128/255.
constexpr char COLOURS[] = R"({"red": "0xFF000080", "lower": "0x00ff00ff", "long": "0x0000FFFF--tail",
                               "prefix": "##FFFFFF00", "empty": "", "none": null})";

TEST_F(ThemeRecordsTest, ColourTextsReadAsRgbaAndDefaultWhenMissingOrEmpty) {
    struct Case {
        const char* key;
        Engine::Color color;
    };
    const Case cases[] = {
        {"red", {1, 0, 0, 128 / 255.0f}},
        {"lower", {0, 1, 0, 1}},
        {"long", {0, 0, 1, 1}},    // characters after the tenth are ignored
        {"prefix", {1, 1, 1, 0}},  // the first two characters are skipped unread
        {"empty", Engine::Color::red()},
        {"none", Engine::Color::red()},
        {"missing", Engine::Color::red()},
        {"", Engine::Color::red()},  // no key at all
    };
    auto theme = Make<PathGameConfigVO>(COLOURS);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The default is passed with each call, so a missing key, a null and an empty text all
        // return red here instead of failing.
        ExpectColor(theme->GetColor(c.key, Engine::Color::red()), c.color);
    }
}

TEST_F(ThemeRecordsTest, ATextThatIsNoColourTextFailsNamingItsKey) {
    // Building the record with bad colours doesn't throw, as this line is outside the try block.
    // The failure comes only when GetColor asks for the key.
    auto theme =
        Make<PathGameConfigVO>(R"({"six": "0xFF0000", "hex": "0xFF0000GG", "word": "purple", "number": 5})");
    for (const char* key : {"six", "hex", "word", "number"}) {
        SCOPED_TRACE(key);
        try {
            theme->GetColor(key);
            ADD_FAILURE() << "read without error";
        } catch (const SerializationException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + key + "\""), std::string::npos)
                << e.what();
        }
    }
}

// Writes through a throw-away record so the written texts can be read back.
class ColourWriterVO : public PathGameConfigVO {
public:
    Engine::Color Color;
    std::optional<std::string> Text;
    // The order of these two calls is the order of the keys in the JSON, which the tests compare
    // as whole strings.
    void SerializeProperties() override {
        SaveColor("color", Color);
        SerializeIfNotNull("text", Text);
    }
};

TEST_F(ThemeRecordsTest, ColoursAreWrittenAsUpperCaseHexRoundingHalvesToEven) {
    struct Case {
        Engine::Color color;
        const char* json;
    };
    // Both halves are needed to pin the rounding: 127.5 goes up to 128 (80) while 126.5 goes down
    // to 126 (7E), where rounding halves up would give 127 (7F). The last row, 171, 205 and 239,
    // gives AB, CD and EF and so checks the upper-case digits.
    const Case cases[] = {
        {GREY, R"({"color":"0x808080FF"})"},  // 127.5 rounds to the even 128
        {{126.5f / 255.0f, 0, 1, 0}, R"({"color":"0x7E00FF00"})"},
        {{171 / 255.0f, 205 / 255.0f, 239 / 255.0f, 1}, R"({"color":"0xABCDEFFF"})"},
    };
    for (const auto& c : cases) {
        auto writer = Make<ColourWriterVO>();
        writer->Color = c.color;
        EXPECT_EQ(writer->Serialization()->SerializeToJSONString(), c.json);
    }
}

TEST_F(ThemeRecordsTest, SerializeIfNotNullLeavesOutNoneAndEmptyTexts) {
    // The colour is never set here, so each output carries the default, opaque black, as
    // "0x000000FF".
    auto writer = Make<ColourWriterVO>();
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        writer->Text = text;
        EXPECT_EQ(writer->Serialization()->SerializeToJSONString(), R"({"color":"0x000000FF"})");
    }
    writer->Text = "a.png";
    EXPECT_EQ(writer->Serialization()->SerializeToJSONString(), R"({"color":"0x000000FF","text":"a.png"})");
    EXPECT_EQ(ThemeConfigVO::ConvertNullToEmpty(std::nullopt), "");
    EXPECT_EQ(ThemeConfigVO::ConvertNullToEmpty("x"), "x");
}

TEST_F(ThemeRecordsTest, TheLoaderBackgroundIsAlwaysOpaque) {
    const Engine::Color background{0.2f, 0.4f, 0.6f, 0.25f};
    const Engine::Color text{1, 1, 1, 0.5f};
    const Engine::Color vignette{0, 0, 0, 0.75f};
    LoaderConfigVO three(background, text, vignette);
    // The background's alpha of 0.25 is replaced by 1 and its other channels are kept. The text
    // and vignette colours below keep their own alpha.
    ExpectColor(three.BackgroundColor(), {0.2f, 0.4f, 0.6f, 1});
    ExpectColor(three.LoadingTextColor(), text);
    ExpectColor(three.VignetteColor(), vignette);

    LoaderConfigVO two(background, text);
    ExpectColor(two.BackgroundColor(), {0.2f, 0.4f, 0.6f, 1});
    // Without a third colour, the vignette falls back to opaque black.
    ExpectColor(two.VignetteColor(), Engine::Color::black());

    // The setter forces the alpha as well as the constructor, so a fully transparent colour comes
    // back as opaque black.
    two.SetBackgroundColor(Engine::Color::clear());
    ExpectColor(two.BackgroundColor(), Engine::Color::black());
}

}  // namespace
