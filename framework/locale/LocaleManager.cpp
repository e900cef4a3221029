/*
 * Routes text reads and writes to Locale objects held in a map by id. Calls without an id go
 * straight to m_DefaultLocale, calls with one pass through RegisteredLocale, which throws for an
 * unknown id. The overloads with replacements first fetch the text in the same way and then fill
 * its placeholders.
 */
#include "framework/locale/LocaleManager.h"

#include <stdexcept>

namespace Tarsil::Locale {

// The default locale is also put in the map, so its id reaches the same object as the calls
// without an id.
LocaleManager::LocaleManager() : m_DefaultLocale(Make<Locale>(DEFAULT_LOCALE)) {
    AddLocale(m_DefaultLocale);
}

void LocaleManager::AddLocale(const std::shared_ptr<Locale>& locale) {
    if (!locale) {
        throw std::invalid_argument("[LocaleManager] - AddLocale needs a locale");
    }
    m_Locales[locale->ID()] = locale;
}

const std::shared_ptr<Locale>& LocaleManager::RegisteredLocale(const std::string& localeID) const {
    auto it = m_Locales.find(localeID);
    if (it == m_Locales.end()) {
        throw std::out_of_range("[LocaleManager] - no locale registered as " + localeID);
    }
    // The reference points into the map entry, so it holds only until that entry is replaced or
    // the map is cleared.
    return it->second;
}

std::string LocaleManager::GetCopy(const std::string& copyKey) const {
    return m_DefaultLocale->GetCopy(copyKey);
}

std::string LocaleManager::GetCopy(const std::string& copyKey, const std::string& localeID) const {
    return RegisteredLocale(localeID)->GetCopy(copyKey);
}

std::string LocaleManager::GetCopy(const std::string& copyKey,
                                   const Util::StringContextualizer::LookupTable& replacements) const {
    // Replacement runs on whatever GetCopy returns, including a key returned for want of a text.
    return Util::StringContextualizer::ParseVars(GetCopy(copyKey), replacements);
}

std::string LocaleManager::GetCopy(const std::string& copyKey, const std::string& localeID,
                                   const Util::StringContextualizer::LookupTable& replacements) const {
    return Util::StringContextualizer::ParseVars(GetCopy(copyKey, localeID), replacements);
}

void LocaleManager::SetCopy(const std::string& copyKey, const std::string& copy,
                            const std::optional<std::string>& localeID) {
    if (!localeID) {
        m_DefaultLocale->SetCopy(copyKey, copy);
        return;
    }
    RegisteredLocale(*localeID)->SetCopy(copyKey, copy);
}

void LocaleManager::DisposeSelf() {
    for (auto& [id, locale] : m_Locales) {
        locale->Dispose();
    }
    // The map may hold another locale under the default id by now, so the default one is disposed
    // through its own pointer too. The pointer is kept, and later reads without an id still work
    // and return the key.
    m_DefaultLocale->Dispose();
    m_Locales.clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Locale
