#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Data {

// An existing account that the server offers at sign-in.
class AccountSuggestionVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Email;
    std::string GlobalMemberToken;
    std::string MaskedEmail;
    int32_t TokenBalance = 0;
    // When the account last moved tokens; the current local time when the server gives no
    // readable date.
    Tarsil::System::DateTime LastDate;

    // The date is read by hand ("tokenTransactionDate") and never written.
    static constexpr auto Fields() {
        return FieldTable(Field("email", &AccountSuggestionVO::Email),
                          Field("globalMemberToken", &AccountSuggestionVO::GlobalMemberToken),
                          Field("maskedEmail", &AccountSuggestionVO::MaskedEmail),
                          Field("tokenBalance", &AccountSuggestionVO::TokenBalance));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
