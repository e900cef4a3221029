/*
 * Checks how JSON text turns into the game, contest, message, upgrade and colour records, and how
 * a record's public fields relate to the values it answers through the INodeData interface. A test
 * reads a literal string with Read, or builds an unread record with Make, and then compares the
 * record's fields with the accessors of an INodeData reference to the same object. For some
 * values, such as the name and the load date, the two views are stored separately, so both sides
 * are checked. The tests have only the two constant JSON texts in common.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "path/data/ContestVO.h"
#include "path/data/GameDataVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/LoaderConfigVO.h"
#include "path/data/MessageDataVO.h"
#include "path/data/NodeDataVO.h"
#include "path/data/PathGameConfigVO.h"
#include "path/data/UserUpgradeDataVO.h"
#include "path/data/tests/ColorExpect.h"

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using Vexlo::Lotto::Data::INodeData;
using Vexlo::Lotto::Data::PathGameConfigVO;
using Vexlo::Lotto::Data::PrizeType;
using namespace Vexlo::Lotto::AppLobby;
using namespace PathDataTesting;

namespace {

using Text = std::optional<std::string>;

// Adds nothing of its own. TEST_F needs a fixture class, and this one runs the tests on the
// EngineTest base under their own suite name.
class NodeDataTest : public Engine::Testing::EngineTest {};

// Runs the whole deserialization for the given record type. A value that does not convert leaves
// as a SerializationException, which no test in this suite catches, so it would end the test as a
// failure.
template <typename T>
std::shared_ptr<T> Read(const char* json) {
    return SerializationUtil::DeserializeFromJSONString<T>(json);
}

// One readable colour and one key without text, so the same string can feed both the theme and the
// node record. The digits run red, green, blue, alpha: 0xFF000080 is full red at alpha 128/255.
constexpr char COLOURS[] = R"({"red": "0xFF000080", "empty": ""})";

// The values differ where keys are easy to mix up, such as gameId 42 and lottoGameId 7. The keys
// "type" and "loadDate" are present although they must leave no trace in the record.
constexpr char FULL_GAME[] = R"({
    "prizes": [{"prizeValue": 5, "prizeType": {"name": "tokens"}}, {"prizeValue": 2, "prizeType": {"name": "Cash"}}],
    "rulesUrl": "https://rules", "factsUrl": "https://facts",
    "gameId": 42, "lottoGameId": 7, "name": "Daily Pick",
    "contestData": {"name": "Super", "copy": "Win big", "imagePath": "banner.png", "tokenAward": 25},
    "logoImagePath": "logo.png", "splashImagePath": "splash.png", "template": "match7of15",
    "loaderBackgroundColor": "0x10203080", "loadingTextColor": "0xFF000080", "vignetteColor": "0x00000040",
    "lastItem": true, "parentName": "Ann", "type": "ignored", "loadDate": "ignored"})";

TEST_F(NodeDataTest, GameDataFillsItsOwnValuesAndTheNodeValuesOfItsKeys) {
    auto game = Read<GameDataVO>(FULL_GAME);
    EXPECT_EQ(game->Name, Text("Daily Pick"));
    EXPECT_EQ(game->SplashImagePath, Text("splash.png"));
    EXPECT_EQ(game->Template, Text("match7of15"));
    EXPECT_EQ(game->LottoGameId, 7);
    EXPECT_TRUE(game->HasContest);
    ASSERT_NE(game->Contest, nullptr);
    EXPECT_EQ(game->Contest->Name, "Super");
    EXPECT_EQ(game->Contest->TokenAward, 25);
    // Set by the load-tile answer, not read from the game data.
    EXPECT_EQ(game->Type, Text(""));
    EXPECT_EQ(game->LoadDate, std::nullopt);
    EXPECT_EQ(game->GamePlayCount, 0);

    // Fields such as Name and HasContest hide the accessors of the same name, so the accessors
    // have to be called through an interface reference. It refers to the same object, nothing is
    // copied.
    const INodeData& node = *game;
    // The key gameId answers both calls; lottoGameId, which is 7, must not leak into either.
    EXPECT_EQ(node.GameID(), 42);
    EXPECT_EQ(node.ItemID(), 42);
    EXPECT_EQ(node.LogoImagePath(), Text("logo.png"));
    // The banner path comes from imagePath inside contestData, not from a key at the top level.
    EXPECT_EQ(node.ContestBannerImagePath(), Text("banner.png"));
    EXPECT_EQ(node.RulesURL(), Text("https://rules"));
    EXPECT_EQ(node.FactsURL(), Text("https://facts"));
    EXPECT_TRUE(node.IsLastGame());
    EXPECT_EQ(node.GiftSenderName(), Text("Ann"));
    // The assertions stop the test when the optional is empty or the list has the wrong size,
    // because the dereferencing and indexing below would then be undefined behaviour.
    ASSERT_TRUE(node.Prizes().has_value());
    ASSERT_EQ(node.Prizes()->size(), 2u);
    EXPECT_EQ((*node.Prizes())[0]->PrizeType, PrizeType::Tokens);
    EXPECT_EQ((*node.Prizes())[1]->PrizeType, PrizeType::Cash);
    ASSERT_NE(node.LoaderConfig(), nullptr);
    // 0x10203080 gives 16, 32 and 48 out of 255, but its alpha of 128 is dropped and the
    // background comes out opaque. The other two colours keep their alpha: 0x80 is 128/255 and
    // 0x40 is 64/255.
    ExpectColor(node.LoaderConfig()->BackgroundColor(), {16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1});
    ExpectColor(node.LoaderConfig()->LoadingTextColor(), {1, 0, 0, 128 / 255.0f});
    ExpectColor(node.LoaderConfig()->VignetteColor(), {0, 0, 0, 64 / 255.0f});

    // The separate values: the interface answers from node values no key of the game data fills.
    EXPECT_EQ(node.Name(), std::nullopt);
    EXPECT_FALSE(node.HasContest());
    EXPECT_EQ(node.LoadDate(), std::nullopt);
}

// The defaults are not uniform. Name, logo, gift sender and banner become empty text, while splash
// image, template, rules and facts stay without a value. Callers can tell the two apart, so
// turning one kind into the other changes behaviour and breaks a check here.
TEST_F(NodeDataTest, MissingGameDataKeysGiveTheListedDefaults) {
    auto game = Read<GameDataVO>("{}");
    EXPECT_EQ(game->Name, Text(""));
    EXPECT_EQ(game->SplashImagePath, std::nullopt);
    EXPECT_EQ(game->Template, std::nullopt);
    EXPECT_EQ(game->Type, Text(""));
    EXPECT_FALSE(game->HasContest);
    // The contest object exists even when its key is missing; HasContest, not the pointer, tells
    // whether contest data was there.
    ASSERT_NE(game->Contest, nullptr);
    EXPECT_EQ(game->Contest->Name, "");
    EXPECT_EQ(game->Contest->Copy, "");
    EXPECT_EQ(game->Contest->ImagePath, "");
    EXPECT_EQ(game->Contest->TokenAward, 0);
    EXPECT_FALSE(game->Contest->IsEntered);

    const INodeData& node = *game;
    EXPECT_EQ(node.LogoImagePath(), Text(""));
    EXPECT_EQ(node.GiftSenderName(), Text(""));
    EXPECT_EQ(node.ContestBannerImagePath(), Text(""));
    ASSERT_TRUE(node.Prizes().has_value());
    EXPECT_TRUE(node.Prizes()->empty());
    EXPECT_EQ(node.RulesURL(), std::nullopt);
    EXPECT_EQ(node.FactsURL(), std::nullopt);
    EXPECT_FALSE(node.IsLastGame());
    EXPECT_EQ(node.GameID(), 0);
    ASSERT_NE(node.LoaderConfig(), nullptr);
    ExpectColor(node.LoaderConfig()->BackgroundColor(), GREY);
    ExpectColor(node.LoaderConfig()->LoadingTextColor(), Engine::Color::white());
    ExpectColor(node.LoaderConfig()->VignetteColor(), Engine::Color::black());

    // Never filled for load-tile records.
    EXPECT_EQ(node.PaytableData(), std::nullopt);
    EXPECT_EQ(node.CallerNumbers(), std::nullopt);
    EXPECT_EQ(node.CardOne(), nullptr);
    EXPECT_EQ(node.BoardData(), nullptr);
    EXPECT_EQ(node.Prize(), nullptr);
    EXPECT_EQ(node.IWEPrizeVO(), nullptr);
    EXPECT_EQ(node.PreRollAds(), std::nullopt);
    EXPECT_EQ(node.PostRollAdsRewarded(), std::nullopt);
    EXPECT_EQ(node.UserUpgradeData(), nullptr);
    EXPECT_EQ(node.ContestBannerImage(), nullptr);
    EXPECT_EQ(node.AdPlacement(), std::nullopt);
    EXPECT_EQ(node.ConfigData(), std::nullopt);
    EXPECT_EQ(node.MessageRewardQuantity(), 0u);
    EXPECT_FALSE(node.IsWinner());
}

// Make builds the record without a read. The defaults come from the read step and not from
// construction, so Name has no value here instead of empty text, and Contest and LoaderConfig are
// null.
TEST_F(NodeDataTest, AGameDataRecordThatIsNotReadStaysEmpty) {
    auto game = Make<GameDataVO>();
    EXPECT_EQ(game->Name, std::nullopt);
    EXPECT_EQ(game->Contest, nullptr);
    EXPECT_EQ(game->Type, std::nullopt);
    EXPECT_EQ(game->LoaderConfig(), nullptr);
    EXPECT_EQ(game->Prizes(), std::nullopt);
    EXPECT_EQ(game->LogoImagePath(), std::nullopt);
}

// The JSON kind of contestData decides, not its content: an empty object counts as a contest,
// while a string or null does not. The wrong kinds do not fail the read.
TEST_F(NodeDataTest, AContestIsThereWhenContestDataHoldsAnObject) {
    struct Case {
        const char* json;
        bool hasContest;
        Text banner;
    };
    const Case cases[] = {
        {R"({"contestData": {}})", true, ""},
        {R"({"contestData": {"imagePath": "b.png"}})", true, "b.png"},
        {R"({"contestData": "b.png"})", false, ""},
        {R"({"contestData": null})", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto game = Read<GameDataVO>(c.json);
        EXPECT_EQ(game->HasContest, c.hasContest);
        EXPECT_EQ(static_cast<const INodeData&>(*game).ContestBannerImagePath(), c.banner);
        ASSERT_NE(game->Contest, nullptr);
    }
}

// Each colour falls back by itself, so one key given alone leaves the other two at their defaults.
// The same text 0xFF000080 keeps alpha 128/255 as text colour but gets alpha 1 as background.
TEST_F(NodeDataTest, TheLoaderColoursDefaultPerKeyAndTheBackgroundIsOpaque) {
    struct Case {
        const char* json;
        Engine::Color background, text, vignette;
    };
    const Case cases[] = {
        {R"({"loadingTextColor": "0xFF000080"})", GREY, {1, 0, 0, 128 / 255.0f}, Engine::Color::black()},
        {R"({"loaderBackgroundColor": "0xFF000080"})",
         {1, 0, 0, 1},
         Engine::Color::white(),
         Engine::Color::black()},
        {R"({"loaderBackgroundColor": "", "vignetteColor": ""})", GREY, Engine::Color::white(),
         Engine::Color::black()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The result is taken by value because the temporary pointer to the record ends with this
        // statement, and a reference into the record could dangle.
        auto loader = Read<GameDataVO>(c.json)->LoaderConfig();
        ASSERT_NE(loader, nullptr);
        ExpectColor(loader->BackgroundColor(), c.background);
        ExpectColor(loader->LoadingTextColor(), c.text);
        ExpectColor(loader->VignetteColor(), c.vignette);
    }
}

// LoadDate exists twice, as a field of the record and as a node value behind a setter. Writing
// either one must leave the other as it was, so the test writes both in turn.
TEST_F(NodeDataTest, TheTwoSettableInterfaceValuesLeaveTheGameDataOwnValuesAlone) {
    auto game = Read<GameDataVO>("{}");
    game->LoadDate = "12/27/2026 14:05:00";
    INodeData& node = *game;
    EXPECT_EQ(node.LoadDate(), std::nullopt);
    node.SetLoadDate("node date");
    EXPECT_EQ(node.LoadDate(), Text("node date"));
    EXPECT_EQ(game->LoadDate, Text("12/27/2026 14:05:00"));

    // The check compares pointers: the accessor must give back this very texture object.
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    node.SetContestBannerImage(texture);
    EXPECT_EQ(node.ContestBannerImage(), texture);

    // The load-tile answer fills node values through the record's setters.
    game->SetLeanplumTrackingName("Daily");
    game->SetPreRollAds(std::vector<std::string>{"Pre"});
    EXPECT_EQ(node.LeanplumTrackingName(), Text("Daily"));
    EXPECT_EQ(node.PreRollAds(), (std::optional<std::vector<std::string>>{{"Pre"}}));
}

TEST_F(NodeDataTest, TheOneArgumentDefaultIsGreyForThemesAndClearForNodeData) {
    auto theme = Make<PathGameConfigVO>(COLOURS);
    auto node = Read<NodeDataVO>(COLOURS);
    // With one argument, GetColor falls back to the default of its class, grey for the theme and
    // clear for the node record. A second argument replaces that default.
    for (const char* key : {"missing", "empty", ""}) {
        SCOPED_TRACE(key);
        ExpectColor(theme->GetColor(key), GREY);
        ExpectColor(node->GetColor(key), CLEAR);
        ExpectColor(node->GetColor(key, Engine::Color::white()), Engine::Color::white());
    }
    ExpectColor(node->GetColor("red"), {1, 0, 0, 128 / 255.0f});
}

// IsEntered follows the two texts alone: an award of 50 without them is no entry, and one of them
// is enough. Null texts read as empty text, and the award may arrive as a numeric string, so "12"
// becomes 12.
TEST_F(NodeDataTest, AContestIsEnteredWhenItHasANameOrACopy) {
    struct Case {
        const char* json;
        bool entered;
        const char* name;
        const char* copy;
        int32_t award;
    };
    const Case cases[] = {
        {R"({"tokenAward": 50})", false, "", "", 50},
        {R"({"name": "", "copy": "Win big"})", true, "", "Win big", 0},
        {R"({"name": "Super", "copy": null})", true, "Super", "", 0},
        {R"({"name": null, "copy": "", "imagePath": null, "tokenAward": "12"})", false, "", "", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto contest = Read<ContestVO>(c.json);
        EXPECT_EQ(contest->IsEntered, c.entered);
        EXPECT_EQ(contest->Name, c.name);
        EXPECT_EQ(contest->Copy, c.copy);
        EXPECT_EQ(contest->ImagePath, "");
        EXPECT_EQ(contest->TokenAward, c.award);
    }
    auto contest = Make<ContestVO>();
    EXPECT_FALSE(contest->IsEntered);
    contest->Name = "Super";
    contest->Copy = "Win big";
    contest->TokenAward = 25;
    EXPECT_EQ(contest->ToString(), "[ContestVO] Name='Super' Copy='Win big' TokenAward='25'");
}

// A new offer starts with empty text, but a read without the key replaces it by no value. Code
// that looks for an absent type has to expect both forms, and neither may compare equal to
// NO_PASSWORD.
TEST_F(NodeDataTest, AnUpgradeOfferReadFromAnObjectKeepsAMissingTypeNone) {
    auto read = Read<UserUpgradeDataVO>("{}");
    EXPECT_EQ(read->UpgradeType, std::nullopt);
    EXPECT_EQ(read->Tokens, 0u);
    auto fresh = Make<UserUpgradeDataVO>();
    EXPECT_EQ(fresh->UpgradeType, Text(""));
    EXPECT_EQ(fresh->Tokens, 0u);
    for (const auto& offer : {read, fresh})
        EXPECT_NE(offer->UpgradeType, Text(UserUpgradeDataVO::NO_PASSWORD));

    // Five billion is above 4294967295, so a token count cut to 32 bits would fail here.
    auto full = Read<UserUpgradeDataVO>(R"({"upgradeType": "noPassword", "tokens": 5000000000})");
    EXPECT_EQ(full->UpgradeType, Text("noPassword"));
    EXPECT_EQ(full->Tokens, 5000000000ULL);
}

TEST_F(NodeDataTest, AMessageRecordKeepsItsMessageValuesApartFromTheInterface) {
    // 4294967296 is two to the power of 32, which a 32-bit field would wrap to 0.
    auto message = Read<MessageDataVO>(R"({"headerCopy": "Hi", "messageCopy": "Body", "buttonCopy": "OK",
        "rewardType": 2, "rewardQuantity": 4294967296, "rulesUrl": "r", "prizes": [{"prizeValue": 1}]})");
    EXPECT_EQ(message->MessageHeader, Text("Hi"));
    EXPECT_EQ(message->MessageBody, Text("Body"));
    EXPECT_EQ(message->MessageButton, Text("OK"));
    EXPECT_EQ(message->MessageRewardType, 2);
    EXPECT_EQ(message->MessageRewardQuantity, 4294967296ULL);

    // Field and accessor share a name but not a value: the message texts and the reward stay at
    // their defaults on this side, while rulesUrl and prizes do arrive. The prize has no prizeType
    // at all, which the read accepts.
    const INodeData& node = *message;
    EXPECT_EQ(node.MessageRewardQuantity(), 0u);
    EXPECT_EQ(node.MessageRewardType(), 0);
    EXPECT_EQ(node.MessageHeader(), std::nullopt);
    EXPECT_EQ(node.MessageBody(), std::nullopt);
    EXPECT_EQ(node.MessageButton(), std::nullopt);
    EXPECT_EQ(node.RulesURL(), Text("r"));
    ASSERT_TRUE(node.Prizes().has_value());
    EXPECT_EQ(node.Prizes()->size(), 1u);
    // Not a game record: no loader, no defaults.
    EXPECT_EQ(node.LoaderConfig(), nullptr);
    EXPECT_EQ(node.LogoImagePath(), std::nullopt);

    auto empty = Read<MessageDataVO>("{}");
    EXPECT_EQ(empty->MessageHeader, std::nullopt);
    EXPECT_EQ(empty->MessageRewardQuantity, 0u);
}

}  // namespace
