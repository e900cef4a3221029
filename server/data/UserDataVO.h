#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Common::VIP::Data {
class VIPStatusDataVO;
}

namespace Vexlo::Lotto::Data {

class DailyRewardBonusVO;

// The signed-in player, built from the user-data answer at each sign-in; never saved. The bindable
// properties announce their changes through the record's bindings, under the property's name.
class UserDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char VIP_SEGMENT[] = "CUSTV";

    UserDataVO() : UserDataVO(false) {}
    explicit UserDataVO(bool isFirstDailyLaunch);

    int64_t ID = 0;
    std::string FacebookID;
    bool ShouldValidateAuth = false;
    // UTC ticks of the last scratch-card play.
    int64_t LastPlayedScratchCardsAt = 0;
    std::vector<std::string> CurrentSegments;
    // Passed tutorial flags, in server order.
    std::vector<std::string> TutorialSteps;
    std::set<std::string> TutorialStepLookupByValue;
    // Available daily bonuses by name.
    std::map<std::string, std::shared_ptr<DailyRewardBonusVO>> UserBonuses;
    std::string AddressId;

    bool IsFullRegistered() const { return m_IsFullRegistered; }
    void SetIsFullRegistered(bool value);
    const std::string& GMT() const { return m_GMT; }
    void SetGMT(const std::string& value);
    const std::string& OAT() const { return m_OAT; }
    void SetOAT(const std::string& value) { m_OAT = value; }
    int32_t UserType() const { return m_UserType; }
    void SetUserType(int32_t value);
    uint64_t TokensBalance() const { return m_TokensBalance; }
    uint64_t TokensCreditTotal() const { return m_TokensCreditTotal; }
    bool IsFacebookConnected() const { return m_IsFacebookConnected; }
    void SetIsFacebookConnected(bool value);
    bool HasCollectedFacebookBonus() const { return m_HasCollectedFacebookBonus; }
    void SetHasCollectedFacebookBonus(bool value);
    bool HasCollectedVexloBonus() const { return m_HasCollectedVexloBonus; }
    void SetHasCollectedVexloBonus(bool value);
    bool HasCollectedDailyShare() const { return m_HasCollectedDailyShare; }
    void SetHasCollectedDailyShare(bool value);
    bool IsFacebookSuperfan() const { return m_IsFacebookSuperfan; }
    void SetIsFacebookSuperfan(bool value);
    bool IsFirstDailyLaunch() const { return m_IsFirstDailyLaunch; }
    void SetIsFirstDailyLaunch(bool value) { m_IsFirstDailyLaunch = value; }
    const std::shared_ptr<::Vexlo::Common::VIP::Data::VIPStatusDataVO>& VIPStatus() const {
        return m_VIPStatus;
    }
    void SetVIPStatus(const std::shared_ptr<::Vexlo::Common::VIP::Data::VIPStatusDataVO>& value) {
        m_VIPStatus = value;
    }
    const std::string& FullName() const { return m_FullName; }
    void SetFullName(const std::string& value) { m_FullName = value; }
    const std::string& EmailHash() const { return m_EmailHash; }
    void SetEmailHash(const std::string& value) { m_EmailHash = value; }
    const std::string& City() const { return m_City; }
    void SetCity(const std::string& value) { m_City = value; }
    const std::string& State() const { return m_State; }
    void SetState(const std::string& value) { m_State = value; }
    bool IsTestAccount() const { return m_IsTestAccount; }
    void SetIsTestAccount(bool value) { m_IsTestAccount = value; }
    bool IsPasswordPresent() const { return m_IsPasswordPresent; }
    void SetIsPasswordPresent(bool value) { m_IsPasswordPresent = value; }
    int32_t Level() const { return m_Level; }
    void SetLevel(int32_t value) { m_Level = value; }

    // The balance as the server holds it (a read of the server's answer).
    void SetTokens(uint64_t amount);
    void SetTokensCreditTotal(uint64_t amount);
    // Adds to the balance and the all-time total; each stays within 0 and the largest count
    // rather than wrapping around. Announces "Tokens" only.
    void AddTokens(int64_t amount);
    // A mark of the server balances read so far, for BalanceReadSince.
    static uint64_t BalanceReadMark();
    // Whether SetTokens has put the server's balance into this record since the mark was taken: a
    // credit the server had made by then is in it already.
    bool BalanceReadSince(uint64_t mark) const { return m_BalanceRead > mark; }
    // The all-time total when the configuration says so, else the balance.
    uint64_t TokensDisplay() const;

    bool IsGoldUser() const;
    bool IsSilverUser() const;
    bool IsUnknownUser() const { return m_GMT.empty(); }
    bool CanShowVIPMessages() const { return !IsUnknownUser(); }
    // Whether the signed-in player of the app context is in the VIP segment.
    bool IsVIP() const;

    // Rebuilds TutorialStepLookupByValue from TutorialSteps.
    void PopulateTutorialStepLookup();

private:
    void SetBindable(bool& field, bool value, const char* propertyName);
    void Announce(const char* propertyName);

    bool m_IsFullRegistered = false;
    std::string m_GMT;
    std::string m_OAT;
    int32_t m_UserType = -1;
    uint64_t m_TokensBalance = 0;
    uint64_t m_TokensCreditTotal = 0;
    uint64_t m_BalanceRead = 0;
    bool m_IsFacebookConnected = false;
    bool m_HasCollectedFacebookBonus = false;
    bool m_HasCollectedVexloBonus = false;
    bool m_HasCollectedDailyShare = false;
    bool m_IsFacebookSuperfan = false;
    bool m_IsFirstDailyLaunch = false;
    std::shared_ptr<::Vexlo::Common::VIP::Data::VIPStatusDataVO> m_VIPStatus;
    std::string m_FullName;
    std::string m_EmailHash;
    std::string m_City;
    std::string m_State;
    bool m_IsTestAccount = false;
    bool m_IsPasswordPresent = false;
    int32_t m_Level = 0;
};

}  // namespace Vexlo::Lotto::Data
