#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/data/AccountMergeSuggestionVO.h"
#include "server/data/AccountSuggestionVO.h"
#include "server/data/DailyRewardBonusVO.h"
#include "server/data/TokenBalanceVO.h"
#include "server/data/UserDataVO.h"
#include "server/data/sCurrentSegmentVO.h"
#include "server/data/sUserDataVO.h"
#include "server/data/sUserVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the three load-user calls. Account offers and an existing e-mail account are told
// apart by pseudo error codes; a plain answer builds User.
class UserDataSRVO : public BaseServer20DataVO {
public:
    UserDataSRVO() = default;

    // The player the answer describes; none unless it read in full.
    std::shared_ptr<UserDataVO> User;

    // None until read: an answer that stops early leaves the later lists unread.
    const std::optional<std::vector<std::shared_ptr<AccountSuggestionVO>>>& AccountSuggestions() const {
        return m_AccountSuggestions;
    }
    const std::optional<std::vector<std::shared_ptr<AccountMergeSuggestionVO>>>& MergeData() const {
        return m_MergeData;
    }
    bool ShouldValidateAuth() const { return m_ShouldValidateAuth; }
    bool IsPasswordPresent() const { return m_IsPasswordPresent; }
    const std::string& FullName() const { return m_FullName; }
    const std::string& EmailHash() const { return m_EmailHash; }
    bool IsTestAccount() const { return m_IsTestAccount; }

    // The plain fields of a full answer. The account offers, which end the reading early, and the
    // fields with a rule of their own are read by hand.
    static constexpr auto Fields() {
        return FieldTable(Field("user", &UserDataSRVO::m_User), Field("userData", &UserDataSRVO::m_UserData),
                          Field("currentSegments", &UserDataSRVO::m_CurrentSegments),
                          Field("emailHash", &UserDataSRVO::m_EmailHash),
                          Field("testAccount", &UserDataSRVO::m_IsTestAccount),
                          Field("level", &UserDataSRVO::m_Level),
                          Field("isPasswordPresent", &UserDataSRVO::m_IsPasswordPresent),
                          Field("validateAuth", &UserDataSRVO::m_ShouldValidateAuth));
    }
    void DeserializeProperties() override;
    void PopulateUser();
    // The empty text for no name, a guest and the server's "null null"; anything else unchanged.
    static std::string ParseFullName(const std::optional<std::string>& raw);

private:
    std::optional<std::vector<std::shared_ptr<AccountSuggestionVO>>> m_AccountSuggestions;
    std::optional<std::vector<std::shared_ptr<AccountMergeSuggestionVO>>> m_MergeData;
    std::shared_ptr<sUserVO> m_User;
    std::shared_ptr<sUserDataVO> m_UserData;
    std::shared_ptr<TokenBalanceVO> m_TokenBalance;
    std::vector<std::shared_ptr<sCurrentSegmentVO>> m_CurrentSegments;
    // UTC ticks.
    int64_t m_LastScratchCardTransaction = 0;
    std::vector<std::string> m_Tutorials;
    bool m_ShouldValidateAuth = false;
    std::string m_City;
    std::string m_State;
    int32_t m_Level = 0;
    bool m_IsPasswordPresent = false;
    std::string m_FullName;
    std::string m_EmailHash;
    bool m_IsTestAccount = false;
    std::map<std::string, std::shared_ptr<DailyRewardBonusVO>> m_UserBonuses;
};

}  // namespace Vexlo::Lotto::Data
