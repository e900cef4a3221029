/*
 * Keeps the texts of one locale in a hash map.
 */
#include "framework/locale/Locale.h"

#include <utility>

namespace Tarsil::Locale {

Locale::Locale(std::string id) : m_ID(std::move(id)) {}

std::string Locale::GetCopy(const std::string& copyKey) const {
    // Uses find rather than operator[], so reading a missing key does not insert an empty text
    // that would later hide the key fallback.
    auto it = m_CopyLookup.find(copyKey);
    return it != m_CopyLookup.end() ? it->second : copyKey;
}

void Locale::SetCopy(const std::string& copyKey, const std::string& copy) {
    m_CopyLookup[copyKey] = copy;
}

void Locale::DisposeSelf() {
    m_CopyLookup.clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Locale
