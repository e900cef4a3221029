#pragma once

#include <string>
#include <unordered_map>

#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::Locale {

// One set of copy texts by key. Keys compare exactly (ordinal, case-sensitive).
class Locale : public Core::TAbstractDisposable {
public:
    explicit Locale(std::string id);

    const std::string& ID() const { return m_ID; }

    // The stored text of the key; the key itself when it has none.
    std::string GetCopy(const std::string& copyKey) const;
    // Stores the text, replacing any earlier text of the key.
    void SetCopy(const std::string& copyKey, const std::string& copy);

protected:
    void DisposeSelf() override;

private:
    std::string m_ID;
    std::unordered_map<std::string, std::string> m_CopyLookup;
};

}  // namespace Tarsil::Locale
