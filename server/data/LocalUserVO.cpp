#include "server/data/LocalUserVO.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "framework/data/FieldTableSerialization.h"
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
    const int64_t nowTicks = Tarsil::System::DateTime::UtcNow().Ticks();
    // A time before the first date or after now comes from a damaged or tampered file (or a clock
    // set back): such a ticket counts as expired rather than as one that never expires.
    if (AuthTicketAcquiredTime < 0 || AuthTicketAcquiredTime > nowTicks) {
        m_AuthTicket.reset();
        return m_AuthTicket;
    }
    const double minutes = static_cast<double>(nowTicks - AuthTicketAcquiredTime) /
                           static_cast<double>(Tarsil::System::TimeSpan::TicksPerMinute);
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
    Tarsil::Data::WriteFields(*this, Fields());
}

void LocalUserVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    auto s = Serialization();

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
