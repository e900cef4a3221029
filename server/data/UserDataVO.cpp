/*
 * Holds the player's values and tells the record's bindings when bindable ones are set. The flag
 * setters go through SetBindable, which stays silent when nothing changes, while the token methods
 * announce on every call. One counter shared by all records numbers the server balances: SetTokens
 * stores the next number in its record, and BalanceReadSince compares it with a mark taken
 * earlier.
 */
#include "server/data/UserDataVO.h"

#include <algorithm>
#include <limits>

#include "engine/core/EngineReset.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Data {
namespace {
// Server balances read into any player record; a new record's read counts after an older one's.
uint64_t s_BalanceReads = 0;
// The counter is static and would otherwise keep its value across an engine reset; marks taken
// before a reset do not compare with numbers given after it.
const Engine::OnEngineReset s_Reset{[] { s_BalanceReads = 0; }};

// From 5, an amount of -3 gives 2 and -8 gives 0. The room left is compared before adding, because
// an unsigned sum would wrap silently.
uint64_t AddClamped(uint64_t value, int64_t amount) {
    if (amount >= 0) {
        const uint64_t add = static_cast<uint64_t>(amount);
        return add > std::numeric_limits<uint64_t>::max() - value ? std::numeric_limits<uint64_t>::max()
                                                                  : value + add;
    }
    // The magnitude of the most negative amount still fits an unsigned count.
    const uint64_t take = static_cast<uint64_t>(-(amount + 1)) + 1;
    return take >= value ? 0 : value - take;
}
}  // namespace

UserDataVO::UserDataVO(bool isFirstDailyLaunch) : m_IsFirstDailyLaunch(isFirstDailyLaunch) {}

void UserDataVO::Announce(const char* propertyName) {
    // A disposed record has no bindings left to tell.
    if (auto bindings = Bindings()) bindings->Dispatch(propertyName);
}

// The field is set before the announcement, so a listener that reads the property back gets the
// new value.
void UserDataVO::SetBindable(bool& field, bool value, const char* propertyName) {
    if (field == value) return;
    field = value;
    Announce(propertyName);
}

void UserDataVO::SetIsFullRegistered(bool value) {
    SetBindable(m_IsFullRegistered, value, "IsFullRegistered");
}
void UserDataVO::SetIsFacebookConnected(bool value) {
    SetBindable(m_IsFacebookConnected, value, "IsFacebookConnected");
}
void UserDataVO::SetHasCollectedFacebookBonus(bool value) {
    SetBindable(m_HasCollectedFacebookBonus, value, "HasCollectedFacebookBonus");
}
void UserDataVO::SetHasCollectedVexloBonus(bool value) {
    SetBindable(m_HasCollectedVexloBonus, value, "HasCollectedVexloBonus");
}
void UserDataVO::SetHasCollectedDailyShare(bool value) {
    SetBindable(m_HasCollectedDailyShare, value, "HasCollectedDailyShare");
}
void UserDataVO::SetIsFacebookSuperfan(bool value) {
    SetBindable(m_IsFacebookSuperfan, value, "IsFacebookSuperfan");
}

// Stored without an announcement; IsUnknownUser takes an empty text here as an unknown player.
void UserDataVO::SetGMT(const std::string& value) {
    if (m_GMT != value) m_GMT = value;
}

void UserDataVO::SetUserType(int32_t value) {
    if (m_UserType == value) return;
    m_UserType = value;
    Announce("UserType");
}

void UserDataVO::SetTokens(uint64_t amount) {
    m_TokensBalance = amount;
    // Counting up before storing leaves 0 for records never read. With a mark of 4, the next read
    // stores 5, and 5 > 4 makes BalanceReadSince true.
    m_BalanceRead = ++s_BalanceReads;
    Announce("Tokens");
}

uint64_t UserDataVO::BalanceReadMark() {
    return s_BalanceReads;
}

void UserDataVO::SetTokensCreditTotal(uint64_t amount) {
    m_TokensCreditTotal = amount;
    Announce("TokensCreditTotal");
}

// Leaves m_BalanceRead alone, so a local credit does not pass for a server read. The two counts
// are clamped separately: with 10 and 100, an amount of -30 gives 0 and 70.
void UserDataVO::AddTokens(int64_t amount) {
    m_TokensBalance = AddClamped(m_TokensBalance, amount);
    m_TokensCreditTotal = AddClamped(m_TokensCreditTotal, amount);
    Announce("Tokens");
}

uint64_t UserDataVO::TokensDisplay() const {
    // Falls back to the balance while the app data or its configuration is not there yet.
    const auto& appData = AppContent::Instance()->AppData;
    if (appData && appData->Config && appData->Config->ShouldShowAllTimeTokenBalance)
        return m_TokensCreditTotal;
    return m_TokensBalance;
}

bool UserDataVO::IsGoldUser() const {
    return m_UserType == ServerConstants::USER_TYPE_GOLD;
}
bool UserDataVO::IsSilverUser() const {
    return m_UserType == ServerConstants::USER_TYPE_SILVER;
}

// Asks the app context's player and not this record, so the result is the same whichever record is
// asked, and false without a player.
bool UserDataVO::IsVIP() const {
    const auto& user = AppContent::Instance()->UserData();
    if (!user) return false;
    const auto& segments = user->CurrentSegments;
    return std::find(segments.begin(), segments.end(), VIP_SEGMENT) != segments.end();
}

// Replaces the whole set, so repeated flags fold into one and removed ones vanish; call it again
// after changing TutorialSteps.
void UserDataVO::PopulateTutorialStepLookup() {
    TutorialStepLookupByValue = std::set<std::string>(TutorialSteps.begin(), TutorialSteps.end());
}

}  // namespace Vexlo::Lotto::Data
