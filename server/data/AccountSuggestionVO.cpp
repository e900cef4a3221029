#include "server/data/AccountSuggestionVO.h"

#include "engine/core/Log.h"

namespace Vexlo::Lotto::Data {

void AccountSuggestionVO::SerializeProperties() {
    auto s = Serialization();
    s->SerializeElement("email", Email);
    s->SerializeElement("globalMemberToken", GlobalMemberToken);
    s->SerializeElement("maskedEmail", MaskedEmail);
    s->SerializeElement("tokenBalance", TokenBalance);
}

void AccountSuggestionVO::DeserializeProperties() {
    auto s = Serialization();
    Email = s->DeserializeElement<std::string>("email");
    GlobalMemberToken = s->DeserializeElement<std::string>("globalMemberToken");
    MaskedEmail = s->DeserializeElement<std::string>("maskedEmail");
    TokenBalance = s->DeserializeElement<int32_t>("tokenBalance");
    const std::string date = s->DeserializeElement<std::string>("tokenTransactionDate");
    // The date only labels the offer; an unreadable one must not cost the player the sign-in.
    if (date.empty() || !Tarsil::System::DateTime::TryParse(date, LastDate)) {
        if (!date.empty())
            Engine::Log::Warning("[AccountSuggestionVO] - unreadable tokenTransactionDate '" + date +
                                 "', using the current time");
        LastDate = Tarsil::System::DateTime::Now();
    }
}

}  // namespace Vexlo::Lotto::Data
