#include "server/data/AccountSuggestionVO.h"

#include "engine/core/Log.h"
#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void AccountSuggestionVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void AccountSuggestionVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    const std::string date = Serialization()->DeserializeElement<std::string>("tokenTransactionDate");
    // The date only labels the offer; an unreadable one must not cost the player the sign-in.
    if (date.empty() || !Tarsil::System::DateTime::TryParse(date, LastDate)) {
        if (!date.empty())
            Engine::Log::Warning("[AccountSuggestionVO] - unreadable tokenTransactionDate '" + date +
                                 "', using the current time");
        LastDate = Tarsil::System::DateTime::Now();
    }
}

}  // namespace Vexlo::Lotto::Data
