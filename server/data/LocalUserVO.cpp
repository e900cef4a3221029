#include "server/data/LocalUserVO.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "framework/system/Culture.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Data {
namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsRealName(const std::optional<std::string>& name) {
    return name && !name->empty() && *name != "null null";
}
}  // namespace

LocalUserVO::LocalUserVO() {
    SetShouldValidateAuth(true);
}

void LocalUserVO::SetShouldValidateAuth(bool value) {
    m_ShouldValidateAuth = value;
    Engine::Log::Info("ShouldValidateAuth=" + Tarsil::System::Culture::FormatBool(value));
}

std::optional<std::string> LocalUserVO::AuthTicket() {
    const auto& appData = AppContent::Instance()->AppData;
    if (!appData || !appData->Config) return m_AuthTicket;
    const int64_t elapsedTicks = Tarsil::System::DateTime::UtcNow().Ticks() - AuthTicketAcquiredTime;
    const double minutes =
        static_cast<double>(elapsedTicks) / static_cast<double>(Tarsil::System::TimeSpan::TicksPerMinute);
    if (minutes >= appData->Config->AuthTicketExpiration) m_AuthTicket.reset();
    return m_AuthTicket;
}

void LocalUserVO::SetFullName(const std::optional<std::string>& value) {
    if (m_FullName && Lower(*m_FullName) == "guest") {
        m_FullName = IsRealName(value) ? value : std::nullopt;
    } else if (IsRealName(value)) {
        m_FullName = value;
    }
}

bool LocalUserVO::HasActualFullName() const {
    return m_FullName && Lower(*m_FullName) != "guest";
}

std::string LocalUserVO::FirstName() const {
    if (!m_FullName) return "Friend";
    return m_FullName->substr(0, m_FullName->find(' '));
}

void LocalUserVO::SerializeProperties() {
    auto s = Serialization();
    s->SerializeElement("EmailAddress", EmailAddress);
    s->SerializeElement("EmailHash", m_EmailHash);
    s->SerializeElement("FacebookID", FacebookID);
    s->SerializeElement("FacebookTokenForBusiness", FacebookTokenForBusiness);
    s->SerializeElement("UUID", GMT);
    s->SerializeElement("IsFacebookConnected", IsFacebookConnected);
    s->SerializeElement("FacebookFriendCount", FacebookFriendCount);
    s->SerializeElement("FullName", m_FullName);
    s->SerializeElement("IsMusicMuted", IsMusicMuted);
    s->SerializeElement("IsSFXMuted", IsSFXMuted);
    s->SerializeElement("IsFullRegistered", IsFullRegistered);
    s->SerializeElement("AuthTicket", AuthTicket());
    s->SerializeElement("AuthTicketAcquiredTime", AuthTicketAcquiredTime);
    s->SerializeElement("ConfirmedEmailAddress", ConfirmedEmailAddress);
    s->SerializeElement("UserType", UserType);
    s->SerializeElement("AccountType", m_LegacyAccountType);
    s->SerializeElement("LastBadgeId", static_cast<int32_t>(m_LastBadgeId));
    s->SerializeElement("LastLevelUpSpinLevel", m_LastLevelUpSpinLevel);
    s->SerializeElement("DidSeeGiftReceivedModal", DidSeeGiftReceivedModal);
    s->SerializeElement("LastSeenIntro", LastSeenIntro);
}

void LocalUserVO::DeserializeProperties() {
    auto s = Serialization();
    EmailAddress = s->DeserializeElement<std::string>("EmailAddress");
    m_EmailHash = s->DeserializeElement<std::string>("EmailHash");
    ConfirmedEmailAddress = s->DeserializeElement<std::string>("ConfirmedEmailAddress");
    FacebookID = s->DeserializeElement<std::string>("FacebookID");
    FacebookTokenForBusiness = s->DeserializeElement<std::string>("FacebookTokenForBusiness");
    GMT = s->DeserializeElement<std::string>("UUID");
    IsFacebookConnected = s->DeserializeElement<bool>("IsFacebookConnected");
    FacebookFriendCount = s->DeserializeElement<int32_t>("FacebookFriendCount");
    SetFullName(s->DeserializeElement<std::optional<std::string>>("FullName"));
    IsMusicMuted = s->DeserializeElement<bool>("IsMusicMuted");
    IsSFXMuted = s->DeserializeElement<bool>("IsSFXMuted");
    IsFullRegistered = s->DeserializeElement<bool>("IsFullRegistered");
    m_AuthTicket = s->DeserializeElement<std::optional<std::string>>("AuthTicket");
    AuthTicketAcquiredTime = s->DeserializeElement<int64_t>("AuthTicketAcquiredTime");
    m_LastBadgeId = static_cast<BadgeType>(s->DeserializeElement<int32_t>("LastBadgeId"));
    m_LastLevelUpSpinLevel = s->DeserializeElement<std::string>("LastLevelUpSpinLevel");
    DidSeeGiftReceivedModal = s->DeserializeElement<bool>("DidSeeGiftReceivedModal");
    LastSeenIntro = s->DeserializeElement<Tarsil::System::DateTime>("LastSeenIntro");

    // Older files kept an account type instead of the user type. A file without one is of no
    // known kind, so its user type stays unknown rather than passing for a gold account.
    const auto& tree = s->HeldTree();
    if (!tree || !tree->ContainsKey("AccountType")) return;
    switch (s->DeserializeElement<int32_t>("AccountType")) {
        case ServerConstants::ACCOUNT_TYPE_VEXLO:
            UserType = ServerConstants::USER_TYPE_GOLD;
            break;
        case ServerConstants::ACCOUNT_TYPE_FACEBOOK:
            UserType = ServerConstants::USER_TYPE_FB_ONLY;
            break;
        case ServerConstants::ACCOUNT_TYPE_GUEST:
            UserType = ServerConstants::USER_TYPE_GUEST;
            break;
        case -1:
            UserType = s->DeserializeElement<int32_t>("UserType");
            break;
        default:
            break;
    }
}

}  // namespace Vexlo::Lotto::Data
