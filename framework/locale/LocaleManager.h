#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/TAbstractDisposable.h"
#include "framework/locale/Locale.h"
#include "framework/locale/StringContextualizer.h"

namespace Tarsil::Locale {

// Copy texts by key and locale. The app reads everything through the default locale.
class LocaleManager : public Core::TAbstractDisposable {
public:
    static constexpr char DEFAULT_LOCALE[] = "DEFAULT_LOCALE";

    LocaleManager();

    // Registers the locale under its ID, replacing one registered under the same id.
    void AddLocale(const std::shared_ptr<Locale>& locale);

    // Texts of the default locale, or of a registered locale; the key itself when missing.
    // A locale id that was never registered throws std::out_of_range.
    std::string GetCopy(const std::string& copyKey) const;
    std::string GetCopy(const std::string& copyKey, const std::string& localeID) const;
    // The same texts with their named placeholders filled from the replacement table.
    std::string GetCopy(const std::string& copyKey,
                        const Util::StringContextualizer::LookupTable& replacements) const;
    std::string GetCopy(const std::string& copyKey, const std::string& localeID,
                        const Util::StringContextualizer::LookupTable& replacements) const;

    // Stores into the default locale when localeID is none, else into that registered locale.
    void SetCopy(const std::string& copyKey, const std::string& copy,
                 const std::optional<std::string>& localeID = std::nullopt);

protected:
    void DisposeSelf() override;

private:
    const std::shared_ptr<Locale>& RegisteredLocale(const std::string& localeID) const;

    std::map<std::string, std::shared_ptr<Locale>> m_Locales;
    std::shared_ptr<Locale> m_DefaultLocale;
};

}  // namespace Tarsil::Locale
