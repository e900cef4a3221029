#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/command/AbstractCommand.h"
#include "shell/postlogin/IPendingPromoKeysCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Common::Promo {
class PromoResponseVO;
}
namespace Vexlo::Lotto::Data {
class PlacementDataVO;
}
namespace Vexlo::Lotto::Net {
class GetAdPlacementService;
}

namespace Vexlo::Lotto::Command {

// Has every queued promo key checked with the promo service once a fully registered player is
// signed in, and collects the answers' launch activities and transactions in answer order. For
// no player, or one not fully registered, it completes at once and the keys stay queued.
class HandlePendingPromoKeysCommand : public PostLogin::IPendingPromoKeysCommand {
public:
    HandlePendingPromoKeysCommand() = default;

    const Transactions& GetTransactions() const override { return m_Transactions; }
    const LaunchActivities& GetLaunchActivities() const override { return m_LaunchActivities; }
    bool UserNeedsUpgrade() const override { return m_UserNeedsUpgrade; }

protected:
    void ExecuteActual() override;

private:
    void HandleProcessComplete(
        const std::vector<std::shared_ptr<::Vexlo::Common::Promo::PromoResponseVO>>& responses,
        bool userNeedsUpgrade);

    LaunchActivities m_LaunchActivities;
    Transactions m_Transactions;
    bool m_UserNeedsUpgrade = false;
};

// Fills the placement record with the pre-roll and post-roll placements of a section; a failed
// fetch leaves the record as it was.
class GetAdPlacementCommand : public Tarsil::Command::AbstractCommand {
public:
    GetAdPlacementCommand(std::string placementSection, std::shared_ptr<Data::PlacementDataVO> data);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSuccess();
    void HandleFailure();
    void Unhook();

    std::string m_PlacementSection;
    std::shared_ptr<Data::PlacementDataVO> m_Data;
    std::shared_ptr<Net::GetAdPlacementService> m_Service;
    Engine::ListenerToken m_SuccessToken = 0;
    Engine::ListenerToken m_FailureToken = 0;
};

// Shows the placements of one list one after another, reading the list when it runs (after the
// fetch that fills it), and tracks "DEEPLINKADSHOWN" when done, also when none showed.
class ShowPromoAdsCommand : public Tarsil::Command::AbstractCommand {
public:
    const std::shared_ptr<Data::PlacementDataVO>& PlacementData() const { return m_PlacementData; }

protected:
    explicit ShowPromoAdsCommand(std::shared_ptr<Data::PlacementDataVO> placementData);
    void ShowAds(const std::vector<std::string>& placementNames);
    void DisposeSelf() override;

private:
    void HandleSequenceComplete();

    std::shared_ptr<Data::PlacementDataVO> m_PlacementData;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
};

class ShowPromoPreRollAdsCommand : public ShowPromoAdsCommand {
public:
    explicit ShowPromoPreRollAdsCommand(std::shared_ptr<Data::PlacementDataVO> placementData)
        : ShowPromoAdsCommand(std::move(placementData)) {}

protected:
    void ExecuteActual() override;
};

class ShowPromoPostRollAdsCommand : public ShowPromoAdsCommand {
public:
    explicit ShowPromoPostRollAdsCommand(std::shared_ptr<Data::PlacementDataVO> placementData)
        : ShowPromoAdsCommand(std::move(placementData)) {}

protected:
    void ExecuteActual() override;
};

// Shows a transaction in a dialog: the reward dialog for a "vexlo_tokens" transaction with
// tokens, the generic dialog otherwise. Completes once the dialog has played out.
class ShowPromoTransactionCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char TYPE_VEXLO_TOKENS[] = "vexlo_tokens";
    static constexpr char HDR_COPY_KEY[] = "header_copy";
    static constexpr char BDY_COPY_KEY[] = "body_copy";
    static constexpr char BTN_COPY_KEY[] = "button_copy";
    static constexpr char TOKENS_KEY[] = "tokens";

    explicit ShowPromoTransactionCommand(
        std::shared_ptr<::Vexlo::Common::Promo::PromoTransactionVO> transactionVO);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::string Text(const std::string& key) const;
    uint64_t Tokens() const;

    std::shared_ptr<::Vexlo::Common::Promo::PromoTransactionVO> m_TransactionVO;
    std::shared_ptr<Tarsil::Command::AbstractCommand> m_Wait;
};

// Tracks a promo transaction and shows it, framed by the ads of its placement section when asked;
// completes 1.5 seconds after that.
class HandlePromoTransactionCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char PLACEMENT_SECTION_KEY[] = "placementSection";
    static constexpr float COMPLETE_DELAY_SECONDS = 1.5f;

    HandlePromoTransactionCommand(std::shared_ptr<::Vexlo::Common::Promo::PromoTransactionVO> vo,
                                  bool showAds);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Track();
    std::string PlacementSection() const;
    void HandleInnerComplete();

    std::shared_ptr<::Vexlo::Common::Promo::PromoTransactionVO> m_TransactionVO;
    bool m_ShowAds = false;
    std::shared_ptr<Data::PlacementDataVO> m_PlacementData;
    std::shared_ptr<Tarsil::Command::AbstractCommand> m_Inner;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_DelayedCall = 0;
};

// Shows every ad of a placement section, the pre-roll placements first, behind the loader.
class ShowPlacementFromSectionCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit ShowPlacementFromSectionCommand(std::string placementSection);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::string m_PlacemenSection;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
};

}  // namespace Vexlo::Lotto::Command
