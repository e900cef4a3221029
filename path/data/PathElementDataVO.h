/*
 * Holds one step of a path in a single flat record, whatever kind of step it is, and serves it
 * through a common read interface. Data comes in two ways: reading the JSON element runs the
 * private key tables, and callers use setters for the members that have no key. The game-specific
 * configuration arrives as text and is parsed only on request, by the template method, once the
 * caller knows the configuration type. Most setters store one member and update nothing related,
 * so members that belong together must be set together.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"
#include "path/data/INodeData.h"
#include "path/data/PathGameConfigVO.h"

namespace Vexlo::Lotto::AppLobby {
// Forward declarations are enough here because the record only holds shared pointers to these
// types; code that creates them or reads their members needs the full headers, as the .cpp does.
class InstantWinGamePrizeVO;
class UserUpgradeDataVO;
}  // namespace Vexlo::Lotto::AppLobby

namespace Vexlo::Lotto::Game {
class SlotMachineVO;
}

namespace Vexlo::Lotto::Data {

class KenoMiniPathElementVO;

// The server's "game" element of a load-path answer: one flat object with the fields of every
// step kind. It answers INodeData with its own fields; the ones no key fills stay empty until a
// caller sets them. After any read, Type, Prize and IWEPrizeVO are set.
class PathElementDataVO final : public Tarsil::Data::TAbstractDataVO, public INodeData {
public:
    // Serves both as the default that a read stores for a missing type and as the value IsEndPath
    // compares with. The comparison is exact, so "EndPath" would not count as the end.
    static constexpr char TYPE_END_PATH[] = "endPath";

    // "[PathElementDataVO: Type=…, GameID=…, Name=…]".
    std::string ToString() const;

    // Prize is assigned on every read, so a value given to SetPrize earlier is lost. Members
    // without a key, such as LoaderConfig, LoadDate or GiftSenderName, are not written here and
    // keep what a setter stored.
    void DeserializeProperties() override;

    // The text, list and pointer getters return references into this record, not copies. Copy the
    // value if it must outlive the record or stay the same across a later setter call or read.
    const Text& Name() const final { return m_Name; }
    const Text& LeanplumTrackingName() const final { return m_LeanplumTrackingName; }
    // Has no key in the tables, so it holds only what SetLogoImagePath stored; the banner path
    // below does come from the answer.
    const Text& LogoImagePath() const final { return m_LogoImagePath; }
    const Text& ContestBannerImagePath() const final { return m_ContestBannerImagePath; }
    // Null until a caller supplies the texture; reading the record fills only the path, not the
    // image.
    const std::shared_ptr<Engine::Texture2D>& ContestBannerImage() const final {
        return m_ContestBannerImage;
    }
    // This and SetLoadDate are the two setters marked final as part of the interface; the others
    // belong to this class, so callers need the concrete type for them.
    void SetContestBannerImage(const std::shared_ptr<Engine::Texture2D>& value) final {
        m_ContestBannerImage = value;
    }
    // A stored flag, not a check of the path at the time of the call. A read sets it to true when
    // "contestBannerImagePath" holds a non-empty text.
    bool HasContest() const final { return m_HasContest; }
    int32_t GameID() const final { return m_GameID; }
    int32_t ItemID() const final { return m_ItemID; }
    const Text& AdPlacement() const final { return m_AdPlacement; }
    const Text& ConfigData() const final { return m_ConfigData; }
    const PaytableList& PaytableData() const final { return m_PaytableData; }
    // Filled from the key "pickedNumbers", despite the different name.
    const NumberList& CallerNumbers() const final { return m_CallerNumbers; }
    const std::shared_ptr<VoravAveviCardPathElementVO>& CardOne() const final { return m_CardOne; }
    const std::shared_ptr<VoravAveviCardPathElementVO>& CardTwo() const final { return m_CardTwo; }
    // The list under "prizes"; the single "prize" object goes to Prize and IWEPrizeVO instead.
    const PrizeList& Prizes() const final { return m_Prizes; }
    // The first earlier power pick; 0 when there is none.
    int32_t PowerNumber() const final;
    int32_t NumbersToPick() const final { return m_NumbersToPick; }
    int32_t NumbersToPickFrom() const final { return m_NumbersToPickFrom; }
    int32_t SecondaryNumbersToPick() const final { return m_SecondaryNumbersToPick; }
    int32_t SecondaryNumbersToPickFrom() const final { return m_SecondaryNumbersToPickFrom; }
    const std::shared_ptr<TicTacToeCardVO>& BoardData() const final { return m_BoardData; }
    // Unsigned and 64 bits wide, unlike the other counts here: a negative number passed to the
    // setter would wrap to a huge one.
    uint64_t MessageRewardQuantity() const final { return m_MessageRewardQuantity; }
    const Text& MessageHeader() const final { return m_MessageHeader; }
    const Text& MessageBody() const final { return m_MessageBody; }
    const Text& MessageButton() const final { return m_MessageButton; }
    int32_t MessageRewardType() const final { return m_MessageRewardType; }
    // Comes from the same "prize" object as IWEPrizeVO, but as a separate record of another type.
    // Changing or replacing one has no effect on the other.
    const std::shared_ptr<VexloPrizeVO>& Prize() const final { return m_Prize; }
    bool IsWinner() const final { return m_IsWinner; }
    const Text& ExtraData() const final { return m_ExtraData; }
    const Text& AssetBundleData() const final { return m_AssetBundleData; }
    const Text& AssetBundlePrefix() const final { return m_AssetBundlePrefix; }
    const std::shared_ptr<LottoPathIWEPrizeVO>& IWEPrizeVO() const final { return m_IWEPrizeVO; }
    const std::shared_ptr<LoaderConfigVO>& LoaderConfig() const final { return m_LoaderConfig; }
    // The four ad lists have no keys in the tables; they come from the setters and are separate
    // from AdFallback, which "advertTypes" fills.
    const TextList& PreRollAds() const final { return m_PreRollAds; }
    const TextList& PostRollAds() const final { return m_PostRollAds; }
    const RewardedAdList& PreRollAdsRewarded() const final { return m_PreRollAdsRewarded; }
    const RewardedAdList& PostRollAdsRewarded() const final { return m_PostRollAdsRewarded; }
    const Text& LoadDate() const final { return m_LoadDate; }
    void SetLoadDate(const Text& value) final { m_LoadDate = value; }
    const std::shared_ptr<AppLobby::UserUpgradeDataVO>& UserUpgradeData() const final {
        return m_UserUpgradeData;
    }
    const Text& RulesURL() const final { return m_RulesURL; }
    const Text& FactsURL() const final { return m_FactsURL; }
    bool IsLastGame() const final { return m_IsLastGame; }
    const Text& GiftSenderName() const final { return m_GiftSenderName; }

    void SetName(const Text& value) { m_Name = value; }
    void SetLeanplumTrackingName(const Text& value) { m_LeanplumTrackingName = value; }
    void SetLogoImagePath(const Text& value) { m_LogoImagePath = value; }
    // Leaves HasContest as it is, unlike the read, which derives the flag from the path. Call
    // SetHasContest as well when the path appears or goes away.
    void SetContestBannerImagePath(const Text& value) { m_ContestBannerImagePath = value; }
    void SetHasContest(bool value) { m_HasContest = value; }
    void SetGameID(int32_t value) { m_GameID = value; }
    void SetItemID(int32_t value) { m_ItemID = value; }
    void SetAdPlacement(const Text& value) { m_AdPlacement = value; }
    // Changes the text only. ConfigDataVO keeps the object parsed from the earlier text until
    // DeserializeConfigData runs again.
    void SetConfigData(const Text& value) { m_ConfigData = value; }
    void SetPaytableData(const PaytableList& value) { m_PaytableData = value; }
    void SetCallerNumbers(const NumberList& value) { m_CallerNumbers = value; }
    void SetCardOne(const std::shared_ptr<VoravAveviCardPathElementVO>& value) { m_CardOne = value; }
    void SetCardTwo(const std::shared_ptr<VoravAveviCardPathElementVO>& value) { m_CardTwo = value; }
    void SetPrizes(const PrizeList& value) { m_Prizes = value; }
    void SetNumbersToPick(int32_t value) { m_NumbersToPick = value; }
    void SetNumbersToPickFrom(int32_t value) { m_NumbersToPickFrom = value; }
    void SetSecondaryNumbersToPick(int32_t value) { m_SecondaryNumbersToPick = value; }
    void SetSecondaryNumbersToPickFrom(int32_t value) { m_SecondaryNumbersToPickFrom = value; }
    void SetBoardData(const std::shared_ptr<TicTacToeCardVO>& value) { m_BoardData = value; }
    void SetMessageRewardQuantity(uint64_t value) { m_MessageRewardQuantity = value; }
    void SetMessageHeader(const Text& value) { m_MessageHeader = value; }
    void SetMessageBody(const Text& value) { m_MessageBody = value; }
    void SetMessageButton(const Text& value) { m_MessageButton = value; }
    void SetMessageRewardType(int32_t value) { m_MessageRewardType = value; }
    // Accepts null, which ends the guarantee that a read gives; Prize then returns null until the
    // next read or setter call.
    void SetPrize(const std::shared_ptr<VexloPrizeVO>& value) { m_Prize = value; }
    void SetIsWinner(bool value) { m_IsWinner = value; }
    void SetExtraData(const Text& value) { m_ExtraData = value; }
    void SetAssetBundleData(const Text& value) { m_AssetBundleData = value; }
    void SetAssetBundlePrefix(const Text& value) { m_AssetBundlePrefix = value; }
    void SetIWEPrizeVO(const std::shared_ptr<LottoPathIWEPrizeVO>& value) { m_IWEPrizeVO = value; }
    void SetLoaderConfig(const std::shared_ptr<LoaderConfigVO>& value) { m_LoaderConfig = value; }
    void SetPreRollAds(const TextList& value) { m_PreRollAds = value; }
    void SetPostRollAds(const TextList& value) { m_PostRollAds = value; }
    void SetPreRollAdsRewarded(const RewardedAdList& value) { m_PreRollAdsRewarded = value; }
    void SetPostRollAdsRewarded(const RewardedAdList& value) { m_PostRollAdsRewarded = value; }
    void SetUserUpgradeData(const std::shared_ptr<AppLobby::UserUpgradeDataVO>& value) {
        m_UserUpgradeData = value;
    }
    void SetRulesURL(const Text& value) { m_RulesURL = value; }
    void SetFactsURL(const Text& value) { m_FactsURL = value; }
    void SetIsLastGame(bool value) { m_IsLastGame = value; }
    void SetGiftSenderName(const Text& value) { m_GiftSenderName = value; }

    // The server already claimed the cash prize for the player.
    bool WasAutoClaimed() const { return m_WasAutoClaimed; }
    void SetWasAutoClaimed(bool value) { m_WasAutoClaimed = value; }
    // The step's kind: "endPath", "scratchCard", "advertisement", ...; "endPath" when missing.
    const Text& Type() const { return m_Type; }
    // No default is applied here: after setting none or an empty text, Type returns just that,
    // while IsEndPath is true.
    void SetType(const Text& value) { m_Type = value; }
    // Power numbers picked earlier.
    const std::vector<int32_t>& PreviousSecondaryPicks() const { return m_PreviousSecondaryPicks; }
    // PowerNumber looks at this list on each call, so setting {9, 4} makes it 9 at once, and
    // setting an empty list makes it 0.
    void SetPreviousSecondaryPicks(const std::vector<int32_t>& value) { m_PreviousSecondaryPicks = value; }
    // The ad types of an advertisement step; none unless "advertTypes" held some.
    const TextList& AdFallback() const { return m_AdFallback; }
    void SetAdFallback(const TextList& value) { m_AdFallback = value; }
    const std::vector<std::shared_ptr<KenoMiniPathElementVO>>& MiniPaths() const { return m_MiniPaths; }
    void SetMiniPaths(const std::vector<std::shared_ptr<KenoMiniPathElementVO>>& value) {
        m_MiniPaths = value;
    }
    // Has its own key, "kenoGameId", and is independent of GameID, which "gameId" fills.
    int32_t KenoGameID() const { return m_KenoGameID; }
    void SetKenoGameID(int32_t value) { m_KenoGameID = value; }
    int32_t KenoCardIndex() const { return m_KenoCardIndex; }
    void SetKenoCardIndex(int32_t value) { m_KenoCardIndex = value; }
    // UTC; "drawDate" counts milliseconds since 1970-01-01 00:00:00 UTC.
    const Tarsil::System::DateTime& KenoDrawingDate() const { return m_KenoDrawingDate; }
    // Takes a finished DateTime; the conversion from epoch milliseconds happens only in the read.
    void SetKenoDrawingDate(const Tarsil::System::DateTime& value) { m_KenoDrawingDate = value; }
    const std::shared_ptr<Game::SlotMachineVO>& SlotMachine() const { return m_SlotMachine; }
    void SetSlotMachine(const std::shared_ptr<Game::SlotMachineVO>& value) { m_SlotMachine = value; }
    int32_t SlotMachineNumberOfSpins() const { return m_SlotMachineNumberOfSpins; }
    void SetSlotMachineNumberOfSpins(int32_t value) { m_SlotMachineNumberOfSpins = value; }
    // Set by DeserializeConfigData.
    const std::shared_ptr<PathGameConfigVO>& ConfigDataVO() const { return m_ConfigDataVO; }
    // Replaces the parsed object without touching the ConfigData text, so the two need not
    // describe the same configuration afterwards.
    void SetConfigDataVO(const std::shared_ptr<PathGameConfigVO>& value) { m_ConfigDataVO = value; }
    // Like TotalGameplayCount and VanityName below, it has no key and stays at its default until
    // set.
    int32_t GameplayCount() const { return m_GameplayCount; }
    void SetGameplayCount(int32_t value) { m_GameplayCount = value; }
    int32_t TotalGameplayCount() const { return m_TotalGameplayCount; }
    void SetTotalGameplayCount(int32_t value) { m_TotalGameplayCount = value; }
    const Text& VanityName() const { return m_VanityName; }
    void SetVanityName(const Text& value) { m_VanityName = value; }
    // Distinct from WasAutoClaimed, which "autoClaim" fills.
    bool AutoClaim() const { return m_AutoClaim; }
    // The only way to turn the flag on: no table writes it, so an answer with "autoClaim" true
    // still leaves AutoClaim false and sets WasAutoClaimed.
    void SetAutoClaim(bool value) { m_AutoClaim = value; }

    // Type is "endPath", empty or none.
    bool IsEndPath() const;

    // A new T, filled from the ConfigData text with T's own reading, kept as ConfigDataVO.
    template <typename T>
    std::shared_ptr<T> DeserializeConfigData() {
        // The result is kept in a pointer to PathGameConfigVO, so another type could not be
        // stored; the check turns that into a readable compile error.
        static_assert(std::is_base_of_v<PathGameConfigVO, T>, "configurations derive from PathGameConfigVO");
        // T is fully constructed before the parsing starts, so its own override of the reading is
        // the one that runs.
        auto config = Make<T>();
        // The member and the returned pointer share one object, so changes through either are seen
        // by both. Each call makes a new object; pointers from earlier calls keep the old one
        // alive.
        m_ConfigDataVO = config;
        // The text itself is kept, so it can be parsed again, even as another type. When there is
        // no text, the parser receives an empty string.
        config->Serialization()->DeserializeFromJSONString(m_ConfigData.value_or(std::string()));
        return config;
    }

private:
    // Target of the key "prizes" in BoardFields. The vector arrives by value and is moved into the
    // member, replacing the earlier list instead of adding to it.
    void StorePrizes(std::vector<std::shared_ptr<AppLobby::InstantWinGamePrizeVO>> value) {
        m_Prizes = std::move(value);
    }
    void StorePaytableData(std::vector<std::shared_ptr<PathGamePaytableElemenVO>> value) {
        m_PaytableData = std::move(value);
    }
    void StoreCallerNumbers(std::vector<int32_t> value) { m_CallerNumbers = std::move(value); }
    // Sets the path and the flag together, which keeps them in step during a read. None and an
    // empty text both give false; "banner.png" gives true.
    void StoreContestBannerImagePath(std::optional<std::string> value) {
        // Must come before the move below, because the content of a moved-from text is not
        // specified.
        m_HasContest = value && !value->empty();
        m_ContestBannerImagePath = std::move(value);
    }

    // Each entry ties a JSON key to the member it fills. The names often differ: "setItemId" goes
    // to the item id, "headerCopy" to the message header and "autoClaim" to m_WasAutoClaimed. The
    // keys are the contract with the server, so renaming a member must leave its key alone.
    static constexpr auto Fields() {
        return FieldTable(
            ReadOnly("autoClaim", &PathElementDataVO::m_WasAutoClaimed),
            ReadOnly("gameId", &PathElementDataVO::m_GameID),
            ReadOnly("setItemId", &PathElementDataVO::m_ItemID), ReadOnly("name", &PathElementDataVO::m_Name),
            ReadOnly("assetBundle", &PathElementDataVO::m_AssetBundleData),
            ReadOnly("assetBundlePrefix", &PathElementDataVO::m_AssetBundlePrefix),
            ReadOnly("configData", &PathElementDataVO::m_ConfigData),
            ReadOnly("trackingName", &PathElementDataVO::m_LeanplumTrackingName),
            ReadOnly("type", &PathElementDataVO::m_Type),
            ReadOnly("numbersToPick", &PathElementDataVO::m_NumbersToPick),
            ReadOnly("numbersToPickFrom", &PathElementDataVO::m_NumbersToPickFrom),
            ReadOnly("secondaryNumbersToPick", &PathElementDataVO::m_SecondaryNumbersToPick),
            ReadOnly("secondaryNumbersToPickFrom", &PathElementDataVO::m_SecondaryNumbersToPickFrom),
            ReadOnly("previousSecondaryPicks", &PathElementDataVO::m_PreviousSecondaryPicks),
            ReadOnly("extraData", &PathElementDataVO::m_ExtraData),
            ReadOnly("headerCopy", &PathElementDataVO::m_MessageHeader),
            ReadOnly("messageCopy", &PathElementDataVO::m_MessageBody),
            ReadOnly("buttonCopy", &PathElementDataVO::m_MessageButton),
            ReadOnly("rewardType", &PathElementDataVO::m_MessageRewardType),
            ReadOnly("rewardQuantity", &PathElementDataVO::m_MessageRewardQuantity),
            ReadOnly("adPlacement", &PathElementDataVO::m_AdPlacement));
    }
    // Only the first of the two readings of "prize" is listed here; the one into m_Prize is made
    // by hand in DeserializeProperties, right after this table.
    static constexpr auto PrizeFields() {
        return FieldTable(ReadOnly("isWinner", &PathElementDataVO::m_IsWinner),
                          ReadOnly("prize", &PathElementDataVO::m_IWEPrizeVO));
    }
    // The banner path goes through a method instead of straight into its member, so that the
    // contest flag is set as well. "drawDate" is absent because it needs a conversion.
    static constexpr auto KenoFields() {
        return FieldTable(ReadOnly("contestBannerImagePath", &PathElementDataVO::StoreContestBannerImagePath),
                          ReadOnly("miniPaths", &PathElementDataVO::m_MiniPaths),
                          ReadOnly("kenoGameId", &PathElementDataVO::m_KenoGameID),
                          ReadOnly("kenoCardIndex", &PathElementDataVO::m_KenoCardIndex));
    }
    // Entries that name a Store method hand it the value that was read; the rest write their
    // members directly. "card" is the tic-tac-toe board, while "cardOne" and "cardTwo" are
    // separate cards of another type.
    static constexpr auto BoardFields() {
        return FieldTable(ReadOnly("machine", &PathElementDataVO::m_SlotMachine),
                          ReadOnly("numberOfSpins", &PathElementDataVO::m_SlotMachineNumberOfSpins),
                          ReadOnly("prizes", &PathElementDataVO::StorePrizes),
                          ReadOnly("payTable", &PathElementDataVO::StorePaytableData),
                          ReadOnly("cardOne", &PathElementDataVO::m_CardOne),
                          ReadOnly("cardTwo", &PathElementDataVO::m_CardTwo),
                          ReadOnly("pickedNumbers", &PathElementDataVO::StoreCallerNumbers),
                          ReadOnly("card", &PathElementDataVO::m_BoardData),
                          ReadOnly("rulesUrl", &PathElementDataVO::m_RulesURL),
                          ReadOnly("factsUrl", &PathElementDataVO::m_FactsURL));
    }

    // Text members begin as none, which differs from an empty text; code that reads one directly
    // must allow for both, as IsEndPath does.
    Text m_Name;
    Text m_LeanplumTrackingName;
    Text m_LogoImagePath;
    Text m_ContestBannerImagePath;
    std::shared_ptr<Engine::Texture2D> m_ContestBannerImage;
    bool m_HasContest = false;
    int32_t m_GameID = 0;
    int32_t m_ItemID = 0;
    Text m_AdPlacement;
    Text m_ConfigData;
    PaytableList m_PaytableData;
    NumberList m_CallerNumbers;
    std::shared_ptr<VoravAveviCardPathElementVO> m_CardOne;
    std::shared_ptr<VoravAveviCardPathElementVO> m_CardTwo;
    PrizeList m_Prizes;
    int32_t m_NumbersToPick = 0;
    int32_t m_NumbersToPickFrom = 0;
    int32_t m_SecondaryNumbersToPick = 0;
    int32_t m_SecondaryNumbersToPickFrom = 0;
    std::shared_ptr<TicTacToeCardVO> m_BoardData;
    uint64_t m_MessageRewardQuantity = 0;
    Text m_MessageHeader;
    Text m_MessageBody;
    Text m_MessageButton;
    int32_t m_MessageRewardType = 0;
    // Null in a new record; the read replaces a missing prize with a fresh one, and the same holds
    // for m_IWEPrizeVO.
    std::shared_ptr<VexloPrizeVO> m_Prize;
    bool m_IsWinner = false;
    Text m_ExtraData;
    Text m_AssetBundleData;
    Text m_AssetBundlePrefix;
    std::shared_ptr<LottoPathIWEPrizeVO> m_IWEPrizeVO;
    std::shared_ptr<LoaderConfigVO> m_LoaderConfig;
    TextList m_PreRollAds;
    TextList m_PostRollAds;
    RewardedAdList m_PreRollAdsRewarded;
    RewardedAdList m_PostRollAdsRewarded;
    Text m_LoadDate;
    std::shared_ptr<AppLobby::UserUpgradeDataVO> m_UserUpgradeData;
    Text m_RulesURL;
    Text m_FactsURL;
    bool m_IsLastGame = false;
    Text m_GiftSenderName;
    bool m_WasAutoClaimed = false;
    Text m_Type;
    // Order matters: the first entry is the one PowerNumber reports.
    std::vector<int32_t> m_PreviousSecondaryPicks;
    TextList m_AdFallback;
    std::vector<std::shared_ptr<KenoMiniPathElementVO>> m_MiniPaths;
    int32_t m_KenoGameID = 0;
    int32_t m_KenoCardIndex = 0;
    Tarsil::System::DateTime m_KenoDrawingDate;
    std::shared_ptr<Game::SlotMachineVO> m_SlotMachine;
    int32_t m_SlotMachineNumberOfSpins = 0;
    // Typed as the base class; code that needs the fields of the game's own configuration should
    // use the pointer DeserializeConfigData returns.
    std::shared_ptr<PathGameConfigVO> m_ConfigDataVO;
    int32_t m_GameplayCount = 0;
    int32_t m_TotalGameplayCount = 0;
    Text m_VanityName;
    bool m_AutoClaim = false;
};

}  // namespace Vexlo::Lotto::Data
