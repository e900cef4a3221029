/*
 * Replaces "{name}" placeholders in a text. The instance methods only supply the stored table; the
 * work is done by the static ParseVars on a string pointer, which edits in place, while the
 * string_view form runs it on a private copy.
 */
#include "framework/locale/StringContextualizer.h"

#include <stdexcept>

namespace Tarsil::Util {

StringContextualizer::StringContextualizer(std::shared_ptr<const LookupTable> lookup)
    : m_Lookup(std::move(lookup)) {}

const StringContextualizer::LookupTable& StringContextualizer::Lookup() const {
    // The constructor accepts a null table, so its absence surfaces here, at the first use.
    if (!m_Lookup) {
        throw std::invalid_argument("[StringContextualizer] - no lookup table");
    }
    return *m_Lookup;
}

std::string StringContextualizer::Parse(std::string_view copy) const {
    return ParseVars(copy, Lookup());
}

std::string* StringContextualizer::Parse(std::string* builder) const {
    return ParseVars(builder, Lookup());
}

std::string StringContextualizer::ParseVars(std::string_view copy, const LookupTable& lookup) {
    std::string builder(copy);
    ParseVars(&builder, lookup);
    return builder;
}

std::string* StringContextualizer::ParseVars(std::string* builder, const LookupTable& lookup) {
    if (!builder) {
        throw std::invalid_argument("[StringContextualizer] - no text builder");
    }
    std::string search;
    for (const auto& [key, value] : lookup) {
        search.clear();
        search += VAR_START;
        search += key;
        search += VAR_STOP;
        // Left to right; the scan resumes after each inserted value, never inside it.
        for (std::size_t at = builder->find(search); at != std::string::npos;
             at = builder->find(search, at + value.size())) {
            // The resume point stops endless growth. With "{a}{a}" and a -> "{a}", the matches are
            // at 0 and 3, the next scan starts at 6 and the loop ends.
            builder->replace(at, search.size(), value);
        }
    }
    return builder;
}

}  // namespace Tarsil::Util
