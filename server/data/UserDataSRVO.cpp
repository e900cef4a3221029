/*
 * Turns the answer of a load-user call into a player record, or into a pseudo error code when an
 * account question comes first. DeserializeProperties reads the base part, then the account
 * suggestions, then the merge offers, and stops at the first that applies. Only an answer that
 * gets past them has its other fields read into the members. PopulateUser then copies those
 * members into a new UserDataVO, so it has to run after the reading.
 */
#include "server/data/UserDataSRVO.h"

#include <algorithm>
#include <cctype>

#include "assets/services/DateTimeUtil.h"
#include "engine/core/Log.h"
#include "framework/data/FieldTableSerialization.h"
#include "framework/data/SerializationException.h"
#include "server/data/sTutorialVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Data {
namespace {
constexpr char NOT_AVAILABLE[] = "n/a";

// Only an empty text is replaced; one made of blanks passes unchanged.
std::string OrNotAvailable(std::string text) {
    return text.empty() ? NOT_AVAILABLE : text;
}

// Lets ParseFullName compare without regard to case or outer blanks: " Null NULL " becomes "null
// null". Blanks inside the text stay.
std::string LowerTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    // Blank text has no first character to keep; without this return, substr would get npos as its
    // start and throw.
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    std::string out = text.substr(first, last - first + 1);
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

// The probe only decides; the name itself comes back untrimmed and in its own case. " Guest "
// gives the empty text, while " Ann " stays " Ann ".
std::string UserDataSRVO::ParseFullName(const std::optional<std::string>& raw) {
    if (!raw) return "";
    const std::string probe = LowerTrimmed(*raw);
    if (probe == "guest" || probe == "null null") return "";
    return *raw;
}

void UserDataSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    // Code 100 with any other description keeps its number; either way the reading ends before
    // User is built.
    if (ErrorCode == 100) {
        if (ErrorDescription == "email") ErrorCode = ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS_20;
        return;
    }
    if (ErrorCode != 0) return;

    auto s = Serialization();
    // Stored before the check, so the optional holds a list from here on, even an empty one, while
    // the merge data stays unset if a suggestion ends the reading.
    m_AccountSuggestions = s->DeserializeListVO<AccountSuggestionVO>("accountSuggestion");
    if (!m_AccountSuggestions->empty()) {
        ErrorCode = ServerConstants::IL_20_ACCOUNT_SUGGESTION;
        return;
    }
    m_MergeData = s->DeserializeListVO<AccountMergeSuggestionVO>("mergeData");
    if (!m_MergeData->empty()) {
        ErrorCode = ServerConstants::IL_20_ACCOUNT_MERGE;
        return;
    }

    Tarsil::Data::ReadFields(*this, Fields());
    m_TokenBalance = s->DeserializeElementVO<TokenBalanceVO>("tokenBalance");
    // PopulateUser uses the balance without a null check, so an absent one is replaced by a
    // default record.
    if (!m_TokenBalance) m_TokenBalance = Make<TokenBalanceVO>();
    m_FullName = ParseFullName(s->DeserializeElement<std::optional<std::string>>("fullName"));
    m_City = OrNotAvailable(s->DeserializeElement<std::string>("city"));
    m_State = OrNotAvailable(s->DeserializeElement<std::string>("state"));
    const double lastScratchMs = s->DeserializeElement<double>("lastScratchCardTransaction");
    m_LastScratchCardTransaction = DateTimeUtil::EpochToDateTime(lastScratchMs).Ticks();
    // Emptied first, so reading into the same object again does not add to the earlier flags.
    m_Tutorials.clear();
    for (const auto& tutorial : s->DeserializeListVO<sTutorialVO>("tutorials"))
        if (tutorial) m_Tutorials.push_back(tutorial->value);

    m_UserBonuses.clear();
    for (const auto& bonus : s->DeserializeListVO<DailyRewardBonusVO>("dailyBonuses")) {
        // Leaving out unavailable bonuses makes presence in the map mean available, which
        // PopulateUser relies on.
        if (!bonus || !bonus->BonusAvailable) continue;
        // The server has sent one bonus name twice; keep the later one rather than refuse the sign-in.
        if (m_UserBonuses.count(bonus->BonusName))
            Engine::Log::Warning("[UserDataSRVO] - daily bonus '" + bonus->BonusName +
                                 "' is listed twice; the later one counts");
        m_UserBonuses[bonus->BonusName] = bonus;
    }

    PopulateUser();
}

// Throws before User is replaced when either record is absent, since both are dereferenced
// throughout the copying.
void UserDataSRVO::PopulateUser() {
    if (!m_User || !m_UserData)
        throw Tarsil::Data::SerializationException(
            "[UserDataSRVO] - the answer has no user or userData record");

    // An available main-menu bonus is what marks the first launch of the day.
    const bool hasMainMenuBonus = m_UserBonuses.count(DailyRewardBonusVO::BONUS_MAIN_MENU) > 0;
    User = Make<UserDataVO>(hasMainMenuBonus);
    User->ID = m_User->id;
    User->FacebookID = m_UserData->facebookId;
    User->ShouldValidateAuth = m_ShouldValidateAuth;
    User->LastPlayedScratchCardsAt = m_LastScratchCardTransaction;
    User->TutorialSteps = m_Tutorials;
    User->SetIsFullRegistered(m_UserData->isFullRegistered);
    User->SetGMT(m_User->gmt);
    User->SetOAT(m_User->oat);
    User->SetEmailHash(m_EmailHash);
    User->SetCity(m_City);
    User->SetState(m_State);
    User->SetLevel(m_Level);
    User->SetIsTestAccount(m_IsTestAccount);
    User->SetIsPasswordPresent(m_IsPasswordPresent);
    User->SetUserType(m_User->userType);
    User->SetIsFacebookConnected(!m_UserData->facebookId.empty());
    User->SetHasCollectedFacebookBonus(m_UserData->hasCollectedFacebookBonus);
    User->SetHasCollectedVexloBonus(m_UserData->hasCollectedVexloBonus);
    User->SetHasCollectedDailyShare(m_UserData->hasCollectedDailyShare);
    User->SetIsFacebookSuperfan(m_UserData->facebookSuperFan);
    User->AddressId = m_UserData->addressId;
    User->UserBonuses = m_UserBonuses;
    User->SetFullName(m_FullName);

    // SetTokens also numbers this balance read, so BalanceReadSince is true on the new record for
    // marks taken earlier.
    User->SetTokens(m_TokenBalance->Balance);
    User->SetTokensCreditTotal(m_TokenBalance->CreditTotal);

    if (auto it = m_UserBonuses.find(DailyRewardBonusVO::BONUS_MAIN_MENU); it != m_UserBonuses.end())
        AppContent::Instance()->DailyRewardMainMenu = it->second;

    User->CurrentSegments.clear();
    for (const auto& segment : m_CurrentSegments)
        if (segment) User->CurrentSegments.push_back(segment->Code);
    // Has to follow the assignment of TutorialSteps above, from which the lookup is built.
    User->PopulateTutorialStepLookup();
}

}  // namespace Vexlo::Lotto::Data
