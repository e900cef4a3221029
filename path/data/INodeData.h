/*
 * Defines the interface through which path code reads a step's game data without knowing which
 * record holds it. Values come back through const getters, texts, lists and objects by reference
 * and numbers and flags by value. Only the contest banner image and the load date can be written
 * here; an implementing class fills the rest by its own means. A reference obtained here stays
 * tied to the record: it must not outlive it, and it shows later changes to the same value.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
// Named only behind shared pointers here, so a declaration is enough; code that looks inside a
// texture needs the full header.
class Texture2D;
}

namespace Vexlo::Lotto::AppLobby {
class InstantWinGamePrizeVO;
class UserUpgradeDataVO;
}  // namespace Vexlo::Lotto::AppLobby

namespace Vexlo::Lotto::Data {

class LoaderConfigVO;
class LottoPathIWEPrizeVO;
class PathGamePaytableElemenVO;
class RewardedAdVO;
class TicTacToeCardVO;
class VexloPrizeVO;
class VoravAveviCardPathElementVO;

// The read view of one path step's game data, whatever its source: the load-tile answer's game data
// (NodeDataVO) or the server's "game" element (PathElementDataVO). A text or list that the source
// never filled is none.
class INodeData {
public:
    using Text = std::optional<std::string>;
    // Keeps two cases apart: none means the list was never filled, while an empty vector means it
    // was filled with no entries. Test for a value before looping.
    template <typename T>
    using List = std::optional<std::vector<T>>;
    using PrizeList = List<std::shared_ptr<AppLobby::InstantWinGamePrizeVO>>;
    using PaytableList = List<std::shared_ptr<PathGamePaytableElemenVO>>;
    using RewardedAdList = List<std::shared_ptr<RewardedAdVO>>;
    using TextList = List<std::string>;
    using NumberList = List<int32_t>;

    // Lets a record be destroyed correctly through an INodeData pointer.
    virtual ~INodeData() = default;

    // Returned by reference, so an implementation needs a stored value to refer to; a text built
    // inside the getter would dangle.
    virtual const Text& Name() const = 0;
    virtual const Text& LeanplumTrackingName() const = 0;
    virtual const Text& LogoImagePath() const = 0;
    virtual const Text& ContestBannerImagePath() const = 0;
    virtual const std::shared_ptr<Engine::Texture2D>& ContestBannerImage() const = 0;
    // Lets a holder of the interface alone attach the banner texture; the path getter above is
    // independent of it.
    virtual void SetContestBannerImage(const std::shared_ptr<Engine::Texture2D>& image) = 0;
    virtual bool HasContest() const = 0;
    // A number has no none state, so a 0 here cannot be told from a value that was never filled.
    virtual int32_t GameID() const = 0;
    virtual int32_t ItemID() const = 0;
    virtual const Text& AdPlacement() const = 0;
    virtual const Text& ConfigData() const = 0;
    virtual const PaytableList& PaytableData() const = 0;
    virtual const NumberList& CallerNumbers() const = 0;
    virtual const std::shared_ptr<VoravAveviCardPathElementVO>& CardOne() const = 0;
    virtual const std::shared_ptr<VoravAveviCardPathElementVO>& CardTwo() const = 0;
    virtual const PrizeList& Prizes() const = 0;
    virtual int32_t PowerNumber() const = 0;
    virtual int32_t NumbersToPick() const = 0;
    virtual int32_t NumbersToPickFrom() const = 0;
    virtual int32_t SecondaryNumbersToPick() const = 0;
    virtual int32_t SecondaryNumbersToPickFrom() const = 0;
    virtual const std::shared_ptr<TicTacToeCardVO>& BoardData() const = 0;
    virtual uint64_t MessageRewardQuantity() const = 0;
    virtual const Text& MessageHeader() const = 0;
    virtual const Text& MessageBody() const = 0;
    virtual const Text& MessageButton() const = 0;
    virtual int32_t MessageRewardType() const = 0;
    virtual const std::shared_ptr<VexloPrizeVO>& Prize() const = 0;
    virtual bool IsWinner() const = 0;
    virtual const Text& ExtraData() const = 0;
    virtual const Text& AssetBundleData() const = 0;
    virtual const Text& AssetBundlePrefix() const = 0;
    virtual const std::shared_ptr<LottoPathIWEPrizeVO>& IWEPrizeVO() const = 0;
    virtual const std::shared_ptr<LoaderConfigVO>& LoaderConfig() const = 0;
    virtual const TextList& PreRollAds() const = 0;
    virtual const TextList& PostRollAds() const = 0;
    virtual const RewardedAdList& PreRollAdsRewarded() const = 0;
    virtual const RewardedAdList& PostRollAdsRewarded() const = 0;
    virtual const Text& LoadDate() const = 0;
    // Takes an optional text, so passing none clears the load date.
    virtual void SetLoadDate(const Text& loadDate) = 0;
    virtual const std::shared_ptr<AppLobby::UserUpgradeDataVO>& UserUpgradeData() const = 0;
    virtual const Text& RulesURL() const = 0;
    virtual const Text& FactsURL() const = 0;
    virtual bool IsLastGame() const = 0;
    virtual const Text& GiftSenderName() const = 0;
};

}  // namespace Vexlo::Lotto::Data
