#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/SerializationUtil.h"
#include "lobby/giftpack/GiftPackLobbyTile.h"
#include "lobby/giftpack/GiftPackLobbyTileVO.h"
#include "lobby/records/GiftPackLobbyDataVO.h"

namespace {

using Tarsil::Data::SerializationUtil;
using Vexlo::Lotto::AppLobby::GiftPackGameTileVO;
using Vexlo::Lotto::AppLobby::GiftPackLobbyDataVO;
using Vexlo::Lotto::AppLobby::GiftPackLobbyTile;
using Vexlo::Lotto::Data::GiftPackLobbyTileVO;

using GiftPackRecordsTest = Engine::Testing::EngineTest;

TEST_F(GiftPackRecordsTest, ScaleIsTheNumberAboveZeroAndOneOtherwise) {
    auto card = SerializationUtil::DeserializeFromJSONString<GiftPackGameTileVO>(
        R"({"name": "A", "big": 1.5, "zero": 0, "negative": -2, "tiny": 0.25})");
    const std::vector<std::pair<const char*, float>> cases{
        {"big", 1.5f}, {"tiny", 0.25f}, {"zero", 1.0f}, {"negative", 1.0f}, {"missing", 1.0f}, {"", 1.0f}};
    for (const auto& [key, scale] : cases)
        EXPECT_FLOAT_EQ(card->GetScale(key), scale) << key;
}

TEST_F(GiftPackRecordsTest, ColourReadsTheHexTextAndFallsBackForAnEmptyKeyOrAMissingValue) {
    auto card = SerializationUtil::DeserializeFromJSONString<GiftPackGameTileVO>(
        R"({"name": "A", "tint": "0xFF000080", "blank": ""})");
    const Engine::Color fallback{0.1f, 0.2f, 0.3f, 1.0f};
    const auto tint = card->GetColor("tint", fallback);
    EXPECT_FLOAT_EQ(tint.r, 1.0f);
    EXPECT_FLOAT_EQ(tint.g, 0.0f);
    EXPECT_NEAR(tint.a, 128.0f / 255.0f, 1e-6);
    for (const char* key : {"", "missing", "blank"}) {
        const auto c = card->GetColor(key, fallback);
        EXPECT_FLOAT_EQ(c.r, fallback.r) << key;
        EXPECT_FLOAT_EQ(c.b, fallback.b) << key;
    }
}

TEST_F(GiftPackRecordsTest, TheSamplePackReadsAsFiveCardsWithAToken) {
    auto pack = Make<GiftPackLobbyDataVO>();
    pack->DeserializeFromTestData();
    ASSERT_EQ(pack->TileDefinitions.size(), 5u);
    EXPECT_FALSE(pack->Token.empty());
    EXPECT_TRUE(pack->Message.empty());
    int available = 0;
    for (const auto& card : pack->TileDefinitions) {
        EXPECT_FALSE(card->Name.empty());
        EXPECT_NE(card->GameId, 0);
        available += card->Available;
    }
    EXPECT_GT(available, 0);
    EXPECT_LT(available, 5);
}

// A tile built as its layout builds it: picture, Play button with its label, check mark.
class GiftPackTileTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>("Tile");
        auto child = [this](const char* name) {
            auto o = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(name);
            o->transform()->SetParent(root->transform(), false);
            return o;
        };
        image = child("TileImage")->AddComponent<Engine::UI::Image>();
        play = child("PlayBtn");
        label = play->AddComponent<Engine::UI::Label>();
        check = child("Checkmark");
        tile = root->AddComponent<GiftPackLobbyTile>();
        tile->m_TileImage = image;
        tile->m_PlayTxt = label;
        tile->m_PlayBtnObject = play;
        tile->m_Checkmark = check;
    }
    void TearDown() override {
        tile.reset();
        image.reset();
        label.reset();
        play.reset();
        check.reset();
        if (root) root->Destroy();
        root.reset();
        EngineTest::TearDown();
    }
    static std::shared_ptr<GiftPackLobbyTileVO> Card(bool available,
                                                     std::shared_ptr<Engine::Texture2D> picture) {
        auto vo = Make<GiftPackLobbyTileVO>();
        vo->Name = "Card";
        vo->GameId = 7;
        vo->Available = available;
        vo->TileImage = std::move(picture);
        vo->PlayText = "PLAY NOW";
        return vo;
    }

    std::shared_ptr<Engine::SceneObject> root, play, check;
    std::shared_ptr<Engine::UI::Image> image;
    std::shared_ptr<Engine::UI::Label> label;
    std::shared_ptr<GiftPackLobbyTile> tile;
};

TEST_F(GiftPackTileTest, ShowsPlayOrTheCheckMarkAndThePictureWholeAroundItsCentre) {
    auto card = Card(true, Make<Engine::Texture2D>(40, 30));
    tile->SetData(card);
    EXPECT_TRUE(play->activeSelf());
    EXPECT_FALSE(check->activeSelf());
    EXPECT_EQ(label->text(), "PLAY NOW");
    ASSERT_TRUE(image->sprite());
    EXPECT_FLOAT_EQ(image->sprite()->rect().width, 40);
    EXPECT_FLOAT_EQ(image->sprite()->rect().height, 30);
    EXPECT_FLOAT_EQ(image->sprite()->pivot().x, 0.5f);

    tile->SetData(Card(false, Make<Engine::Texture2D>(4, 4)));
    EXPECT_FALSE(play->activeSelf());
    EXPECT_TRUE(check->activeSelf());
}

TEST_F(GiftPackTileTest, ACardWithoutAPictureShowsItsTileWithoutOne) {
    tile->SetData(Card(true, Make<Engine::Texture2D>(4, 4)));
    tile->SetData(Card(true, nullptr));
    EXPECT_FALSE(image->sceneObject()->activeSelf());
    EXPECT_FALSE(image->sprite());
    EXPECT_TRUE(play->activeSelf());
}

TEST_F(GiftPackTileTest, TheSameRecordTwiceRefreshesOnce) {
    auto card = Card(true, nullptr);
    tile->SetData(card);
    tile->SetData(card);
    EXPECT_EQ(tile->RefreshCount(), 1);
    label->SetText("changed");
    tile->SetData(card);
    EXPECT_EQ(label->text(), "changed") << "no second refresh";
    tile->SetData(Card(true, nullptr));
    EXPECT_EQ(tile->RefreshCount(), 2);
}

TEST_F(GiftPackRecordsTest, ACapitalisedOrPlayedStatusReadsAsPlayed) {
    auto pack = SerializationUtil::DeserializeFromJSONString<GiftPackLobbyDataVO>(
        R"({"games": [{"name": "a", "status": "available"}, {"name": "b", "status": "Available"},
                      {"name": "c", "status": "played"}, {"name": "d"}]})");
    ASSERT_EQ(pack->TileDefinitions.size(), 4u);
    EXPECT_TRUE(pack->TileDefinitions[0]->Available);
    EXPECT_FALSE(pack->TileDefinitions[1]->Available);
    EXPECT_FALSE(pack->TileDefinitions[2]->Available);
    EXPECT_FALSE(pack->TileDefinitions[3]->Available);
    EXPECT_EQ(pack->Token, "");
    EXPECT_EQ(pack->Message, "");
}

}  // namespace
