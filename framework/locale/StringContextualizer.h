#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarsil::Util {

// Fills named placeholders ("{name}") of a text from a replacement table by plain, ordinal,
// case-sensitive substitution. Entries apply one after another in table order, so a value that
// holds the placeholder of a later entry is filled too. Positional "{0}" and rich-text tags are
// left alone.
class StringContextualizer {
public:
    static constexpr char VAR_START = '{';
    static constexpr char VAR_STOP = '}';

    // Placeholder name -> replacement, in insertion order.
    using LookupTable = std::vector<std::pair<std::string, std::string>>;

    // Keeps the table itself, not a copy: later changes by its owner are seen.
    explicit StringContextualizer(std::shared_ptr<const LookupTable> lookup);

    const LookupTable& Lookup() const;

    std::string Parse(std::string_view copy) const;
    // Replaces inside the given builder and returns it; a null builder throws std::invalid_argument.
    std::string* Parse(std::string* builder) const;

    static std::string ParseVars(std::string_view copy, const LookupTable& lookup);
    static std::string* ParseVars(std::string* builder, const LookupTable& lookup);

private:
    std::shared_ptr<const LookupTable> m_Lookup;
};

}  // namespace Tarsil::Util
