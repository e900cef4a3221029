/*
 * Stores the node values behind INodeData and fills them in two ways. Its own read takes the
 * prizes and the rules and facts URLs from the answer; the other values arrive through the
 * setters, which the record kinds call from their field tables or after reading. Each kind's
 * DeserializeProperties calls its base's first and then reads its own table, so the chain runs
 * from the theme down to the concrete kind. A value that nobody sets stays none, null, 0 or false.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Texture2D.h"
#include "path/data/INodeData.h"
#include "path/data/ThemeConfigVO.h"

namespace Vexlo::Lotto::Data {
// The members hold these types through shared pointers, so declarations suffice here; a source
// file that creates or dereferences one must include its header.
class LoaderConfigVO;
class LottoPathIWEPrizeVO;
class PathGamePaytableElemenVO;
class RewardedAdVO;
class TicTacToeCardVO;
class VexloPrizeVO;
class VoravAveviCardPathElementVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::AppLobby {

class InstantWinGamePrizeVO;
class UserUpgradeDataVO;

// Base of the load-tile answer's game data. It holds one node value per INodeData property and
// answers the interface from it; the answers are final. A record kind below that declares a
// value under the name of an interface property keeps its own value, read from its own key, and
// leaves the node value alone: `gameData->Name` is the game data's name, `node.Name()` the node
// value. The setters below set node values; only two of them are part of the interface.
class NodeDataVO : public Data::ThemeConfigVO, public Data::INodeData {
public:
    // GameDataVO has a field of the same name that hides this getter. On a GameDataVO, reach it
    // through a NodeDataVO or INodeData reference; it is none unless SetName was called.
    const Text& Name() const final { return m_Name; }
    const Text& LeanplumTrackingName() const final { return m_LeanplumTrackingName; }
    // After a GameDataVO read this holds a text: SetDefaults replaces none with the empty text, so
    // test for empty as well as for none.
    const Text& LogoImagePath() const final { return m_LogoImagePath; }
    // GameDataVO's read copies this from the contest's image path as its last step.
    const Text& ContestBannerImagePath() const final { return m_ContestBannerImagePath; }
    // Null until someone attaches a texture; a path being present does not mean that the image is.
    const std::shared_ptr<Engine::Texture2D>& ContestBannerImage() const final {
        return m_ContestBannerImage;
    }
    void SetContestBannerImage(const std::shared_ptr<Engine::Texture2D>& value) final {
        m_ContestBannerImage = value;
    }
    // GameDataVO's read sets its own HasContest field and not this value, so this one can be false
    // for a record whose contest was read.
    bool HasContest() const final { return m_HasContest; }
    // GameDataVO stores the one "gameId" number in both IDs: a gameId of 42 makes GameID and
    // ItemID 42.
    int32_t GameID() const final { return m_GameID; }
    int32_t ItemID() const final { return m_ItemID; }
    const Text& AdPlacement() const final { return m_AdPlacement; }
    const Text& ConfigData() const final { return m_ConfigData; }
    const PaytableList& PaytableData() const final { return m_PaytableData; }
    // None and an empty list differ; dereferencing the optional without a check is undefined
    // behaviour while it is none.
    const NumberList& CallerNumbers() const final { return m_CallerNumbers; }
    // Both cards are null until their setters are called, so check before dereferencing.
    const std::shared_ptr<Data::VoravAveviCardPathElementVO>& CardOne() const final { return m_CardOne; }
    const std::shared_ptr<Data::VoravAveviCardPathElementVO>& CardTwo() const final { return m_CardTwo; }
    // Filled from "prizes" by this class's own read. InstantWinGameDataVO reads the same key again
    // into its own vector, so replacing one list does not change the other.
    const PrizeList& Prizes() const final { return m_Prizes; }
    // The lotto card record declares fields named like this and the four pick counts below, and
    // the keno record like the first two counts. Those fields take the values from the answer, and
    // these getters go on answering 0.
    int32_t PowerNumber() const final { return m_PowerNumber; }
    int32_t NumbersToPick() const final { return m_NumbersToPick; }
    int32_t NumbersToPickFrom() const final { return m_NumbersToPickFrom; }
    int32_t SecondaryNumbersToPick() const final { return m_SecondaryNumbersToPick; }
    int32_t SecondaryNumbersToPickFrom() const final { return m_SecondaryNumbersToPickFrom; }
    const std::shared_ptr<Data::TicTacToeCardVO>& BoardData() const final { return m_BoardData; }
    // MessageDataVO keeps its five message values in fields of its own, so a message step has to
    // be read through that type to see them.
    uint64_t MessageRewardQuantity() const final { return m_MessageRewardQuantity; }
    const Text& MessageHeader() const final { return m_MessageHeader; }
    const Text& MessageBody() const final { return m_MessageBody; }
    const Text& MessageButton() const final { return m_MessageButton; }
    int32_t MessageRewardType() const final { return m_MessageRewardType; }
    const std::shared_ptr<Data::VexloPrizeVO>& Prize() const final { return m_Prize; }
    bool IsWinner() const final { return m_IsWinner; }
    const Text& ExtraData() const final { return m_ExtraData; }
    const Text& AssetBundleData() const final { return m_AssetBundleData; }
    const Text& AssetBundlePrefix() const final { return m_AssetBundlePrefix; }
    const std::shared_ptr<Data::LottoPathIWEPrizeVO>& IWEPrizeVO() const final { return m_IWEPrizeVO; }
    // Built by GameDataVO's read from three colours. A MessageDataVO read does not build one, so
    // this can be null.
    const std::shared_ptr<Data::LoaderConfigVO>& LoaderConfig() const final { return m_LoaderConfig; }
    const TextList& PreRollAds() const final { return m_PreRollAds; }
    const TextList& PostRollAds() const final { return m_PostRollAds; }
    const RewardedAdList& PreRollAdsRewarded() const final { return m_PreRollAdsRewarded; }
    const RewardedAdList& PostRollAdsRewarded() const final { return m_PostRollAdsRewarded; }
    // GameDataVO's LoadDate field is a separate value: SetLoadDate changes what this getter
    // returns and leaves that field alone.
    const Text& LoadDate() const final { return m_LoadDate; }
    void SetLoadDate(const Text& value) final { m_LoadDate = value; }
    const std::shared_ptr<UserUpgradeDataVO>& UserUpgradeData() const final { return m_UserUpgradeData; }
    const Text& RulesURL() const final { return m_RulesURL; }
    const Text& FactsURL() const final { return m_FactsURL; }
    // Comes from the "lastItem" key in GameDataVO's late fields.
    bool IsLastGame() const final { return m_IsLastGame; }
    // Comes from the "parentName" key; GameDataVO's defaults turn a missing one into the empty
    // text.
    const Text& GiftSenderName() const final { return m_GiftSenderName; }

    // The node values the load-tile answer and the record kinds fill.
    void SetName(const Text& value) { m_Name = value; }
    void SetLeanplumTrackingName(const Text& value) { m_LeanplumTrackingName = value; }
    // Takes an optional, so passing none clears the value; the same holds for the other text
    // setters.
    void SetLogoImagePath(const Text& value) { m_LogoImagePath = value; }
    // A value set before GameDataVO's read is overwritten by the contest's path.
    void SetContestBannerImagePath(const Text& value) { m_ContestBannerImagePath = value; }
    void SetHasContest(bool value) { m_HasContest = value; }
    // Changes the game ID alone. Code that needs the two IDs to agree must call SetItemID as well,
    // as GameDataVO's StoreGameId does.
    void SetGameID(int32_t value) { m_GameID = value; }
    void SetItemID(int32_t value) { m_ItemID = value; }
    void SetAdPlacement(const Text& value) { m_AdPlacement = value; }
    void SetConfigData(const Text& value) { m_ConfigData = value; }
    // Copies the list but shares its elements: adding to the caller's vector later has no effect
    // here, while changing an element shows in both.
    void SetPaytableData(const PaytableList& value) { m_PaytableData = value; }
    void SetCallerNumbers(const NumberList& value) { m_CallerNumbers = value; }
    void SetCardOne(const std::shared_ptr<Data::VoravAveviCardPathElementVO>& value) { m_CardOne = value; }
    void SetCardTwo(const std::shared_ptr<Data::VoravAveviCardPathElementVO>& value) { m_CardTwo = value; }
    // Replaces the whole list, including one that came from "prizes"; a later read can replace it
    // in turn.
    void SetPrizes(const PrizeList& value) { m_Prizes = value; }
    void SetPowerNumber(int32_t value) { m_PowerNumber = value; }
    void SetNumbersToPick(int32_t value) { m_NumbersToPick = value; }
    void SetNumbersToPickFrom(int32_t value) { m_NumbersToPickFrom = value; }
    void SetSecondaryNumbersToPick(int32_t value) { m_SecondaryNumbersToPick = value; }
    void SetSecondaryNumbersToPickFrom(int32_t value) { m_SecondaryNumbersToPickFrom = value; }
    void SetBoardData(const std::shared_ptr<Data::TicTacToeCardVO>& value) { m_BoardData = value; }
    void SetMessageRewardQuantity(uint64_t value) { m_MessageRewardQuantity = value; }
    void SetMessageHeader(const Text& value) { m_MessageHeader = value; }
    void SetMessageBody(const Text& value) { m_MessageBody = value; }
    void SetMessageButton(const Text& value) { m_MessageButton = value; }
    void SetMessageRewardType(int32_t value) { m_MessageRewardType = value; }
    void SetPrize(const std::shared_ptr<Data::VexloPrizeVO>& value) { m_Prize = value; }
    void SetIsWinner(bool value) { m_IsWinner = value; }
    void SetExtraData(const Text& value) { m_ExtraData = value; }
    void SetAssetBundleData(const Text& value) { m_AssetBundleData = value; }
    void SetAssetBundlePrefix(const Text& value) { m_AssetBundlePrefix = value; }
    void SetIWEPrizeVO(const std::shared_ptr<Data::LottoPathIWEPrizeVO>& value) { m_IWEPrizeVO = value; }
    // Shares the object with the caller, so a colour changed later through either pointer is seen
    // by both.
    void SetLoaderConfig(const std::shared_ptr<Data::LoaderConfigVO>& value) { m_LoaderConfig = value; }
    void SetPreRollAds(const TextList& value) { m_PreRollAds = value; }
    void SetPostRollAds(const TextList& value) { m_PostRollAds = value; }
    void SetPreRollAdsRewarded(const RewardedAdList& value) { m_PreRollAdsRewarded = value; }
    void SetPostRollAdsRewarded(const RewardedAdList& value) { m_PostRollAdsRewarded = value; }
    void SetUserUpgradeData(const std::shared_ptr<UserUpgradeDataVO>& value) { m_UserUpgradeData = value; }
    void SetRulesURL(const Text& value) { m_RulesURL = value; }
    void SetFactsURL(const Text& value) { m_FactsURL = value; }
    void SetIsLastGame(bool value) { m_IsLastGame = value; }
    void SetGiftSenderName(const Text& value) { m_GiftSenderName = value; }

    // ThemeConfigVO's colour read with clear, not grey, as the one-argument default.
    using ThemeConfigVO::GetColor;
    // Declaring this name would hide the inherited overloads; the using line above keeps them
    // visible, and GameDataVO relies on that for its calls with a default colour.
    Engine::Color GetColor(std::string_view key);

    // An override must call this one, directly or through its base, or the theme values, prizes
    // and URLs stay unread.
    void DeserializeProperties() override;

private:
    // Takes the vector by value and moves it in, so the list itself is not copied twice. After a
    // call the list is no longer none, even when the vector was empty.
    void StorePrizes(std::vector<std::shared_ptr<InstantWinGamePrizeVO>> prizes) {
        m_Prizes = std::move(prizes);
    }

    // Each record kind declares a Fields() of its own that hides this one, so this table is read
    // only by this class's DeserializeProperties. The prizes pass through StorePrizes, and the two
    // URLs go straight into their members.
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("prizes", &NodeDataVO::StorePrizes),
                          ReadOnly("rulesUrl", &NodeDataVO::m_RulesURL),
                          ReadOnly("factsUrl", &NodeDataVO::m_FactsURL));
    }

    // The texts start as none, which differs from the empty text that GameDataVO's defaults put
    // into some of them.
    Text m_Name;
    Text m_LeanplumTrackingName;
    Text m_LogoImagePath;
    Text m_ContestBannerImagePath;
    // Shared ownership keeps the texture alive at least as long as this record refers to it.
    std::shared_ptr<Engine::Texture2D> m_ContestBannerImage;
    bool m_HasContest = false;
    // 0 until set; GameDataVO's read is what normally gives this and the item ID their common
    // value.
    int32_t m_GameID = 0;
    int32_t m_ItemID = 0;
    Text m_AdPlacement;
    Text m_ConfigData;
    PaytableList m_PaytableData;
    NumberList m_CallerNumbers;
    std::shared_ptr<Data::VoravAveviCardPathElementVO> m_CardOne;
    std::shared_ptr<Data::VoravAveviCardPathElementVO> m_CardTwo;
    // An optional around a vector: none before StorePrizes or SetPrizes has given it a list.
    PrizeList m_Prizes;
    // This and the four counts below need their initial 0, because the card records do not write
    // them and they would otherwise be indeterminate.
    int32_t m_PowerNumber = 0;
    int32_t m_NumbersToPick = 0;
    int32_t m_NumbersToPickFrom = 0;
    int32_t m_SecondaryNumbersToPick = 0;
    int32_t m_SecondaryNumbersToPickFrom = 0;
    std::shared_ptr<Data::TicTacToeCardVO> m_BoardData;
    uint64_t m_MessageRewardQuantity = 0;
    Text m_MessageHeader;
    Text m_MessageBody;
    Text m_MessageButton;
    int32_t m_MessageRewardType = 0;
    std::shared_ptr<Data::VexloPrizeVO> m_Prize;
    bool m_IsWinner = false;
    Text m_ExtraData;
    Text m_AssetBundleData;
    Text m_AssetBundlePrefix;
    std::shared_ptr<Data::LottoPathIWEPrizeVO> m_IWEPrizeVO;
    // Stays null for a record created without reading, unless SetLoaderConfig is called.
    std::shared_ptr<Data::LoaderConfigVO> m_LoaderConfig;
    TextList m_PreRollAds;
    TextList m_PostRollAds;
    RewardedAdList m_PreRollAdsRewarded;
    RewardedAdList m_PostRollAdsRewarded;
    // Written only by SetLoadDate; this class's read does not touch it.
    Text m_LoadDate;
    std::shared_ptr<UserUpgradeDataVO> m_UserUpgradeData;
    // This and the facts URL are the two members that the field table fills directly, without a
    // setter.
    Text m_RulesURL;
    Text m_FactsURL;
    bool m_IsLastGame = false;
    Text m_GiftSenderName;
};

}  // namespace Vexlo::Lotto::AppLobby
