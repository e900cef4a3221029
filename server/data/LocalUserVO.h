#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"
#include "rewards/vip/VIPConstants.h"

namespace Vexlo::Lotto::Data {

// The player saved on the device (the encrypted local user file) and pending sign-in.
class LocalUserVO : public Tarsil::Data::TAbstractDataVO {
public:
    using BadgeType = ::Vexlo::Common::VIP::Data::VIPConstants::BadgeType;

    LocalUserVO();

    // Not saved: set when the sign-in flow enters the app.
    bool IsFirstTimeUser = false;
    bool IsFacebookConnected = false;
    std::string EmailAddress;
    std::string ConfirmedEmailAddress;
    std::string FacebookID;
    std::string FacebookTokenForBusiness;
    // The player's server id, saved as "UUID".
    std::string GMT;
    int32_t FacebookFriendCount = 0;
    int32_t UserType = -1;
    bool IsFullRegistered = false;
    // UTC ticks of the moment the sign-in flow stored the ticket.
    int64_t AuthTicketAcquiredTime = 0;
    bool IsMusicMuted = false;
    bool IsSFXMuted = false;
    bool DidSeeGiftReceivedModal = false;
    Tarsil::System::DateTime LastSeenIntro;
    // Not saved: the password typed in the e-mail sign-in.
    std::string Password;
    // Not saved: where the pending sign-in came from.
    std::string Source;

    const std::string& EmailHash() const { return m_EmailHash; }
    void SetEmailHash(const std::string& value) { m_EmailHash = value; }
    bool ShouldValidateAuth() const { return m_ShouldValidateAuth; }
    void SetShouldValidateAuth(bool value);

    // The ticket, or none once it is at least the configured number of minutes old, or its
    // acquisition time is negative or later than now (it is then forgotten, and so saved as none).
    std::optional<std::string> AuthTicket();
    void SetAuthTicket(const std::optional<std::string>& value) { m_AuthTicket = value; }

    const std::optional<std::string>& FullName() const { return m_FullName; }
    // A saved "guest" name gives way to anything; a real name only to another real name.
    void SetFullName(const std::optional<std::string>& value);
    void ClearFullName() { m_FullName.reset(); }
    bool HasActualFullName() const;
    // The name up to its first blank; "Friend" when there is no saved name.
    std::string FirstName() const;

    BadgeType LastBadgeId() const { return m_LastBadgeId; }
    void SetLastBadgeId(BadgeType value) { m_LastBadgeId = value; }
    const std::string& LastLevelUpSpinLevel() const { return m_LastLevelUpSpinLevel; }
    void SetLastLevelUpSpinLevel(const std::string& value) { m_LastLevelUpSpinLevel = value; }

    // In the order the file is written. The ticket is written as AuthTicket() gives it, so an
    // expired one is saved as none; the user type is read back only through the legacy
    // "AccountType" rule in DeserializeProperties.
    static constexpr auto Fields() {
        return FieldTable(
            Field("EmailAddress", &LocalUserVO::EmailAddress), Field("EmailHash", &LocalUserVO::m_EmailHash),
            Field("FacebookID", &LocalUserVO::FacebookID),
            Field("FacebookTokenForBusiness", &LocalUserVO::FacebookTokenForBusiness),
            Field("UUID", &LocalUserVO::GMT), Field("IsFacebookConnected", &LocalUserVO::IsFacebookConnected),
            Field("FacebookFriendCount", &LocalUserVO::FacebookFriendCount),
            WriteOnly("FullName", &LocalUserVO::m_FullName), ReadOnly("FullName", &LocalUserVO::SetFullName),
            Field("IsMusicMuted", &LocalUserVO::IsMusicMuted), Field("IsSFXMuted", &LocalUserVO::IsSFXMuted),
            Field("IsFullRegistered", &LocalUserVO::IsFullRegistered),
            WriteOnly("AuthTicket", &LocalUserVO::AuthTicket),
            ReadOnly("AuthTicket", &LocalUserVO::m_AuthTicket),
            Field("AuthTicketAcquiredTime", &LocalUserVO::AuthTicketAcquiredTime),
            Field("ConfirmedEmailAddress", &LocalUserVO::ConfirmedEmailAddress),
            WriteOnly("UserType", &LocalUserVO::UserType),
            WriteOnly("AccountType", &LocalUserVO::m_LegacyAccountType),
            Field("LastBadgeId", &LocalUserVO::m_LastBadgeId),
            Field("LastLevelUpSpinLevel", &LocalUserVO::m_LastLevelUpSpinLevel),
            Field("DidSeeGiftReceivedModal", &LocalUserVO::DidSeeGiftReceivedModal),
            Field("LastSeenIntro", &LocalUserVO::LastSeenIntro));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    std::string m_EmailHash;
    // Written as -1 so that files of this form are told apart from the older account types.
    int32_t m_LegacyAccountType = -1;
    std::optional<std::string> m_AuthTicket;
    std::optional<std::string> m_FullName;
    bool m_ShouldValidateAuth = false;
    BadgeType m_LastBadgeId = BadgeType::NonPlayer;
    std::string m_LastLevelUpSpinLevel;
};

}  // namespace Vexlo::Lotto::Data
