#pragma once

#include <string>

namespace Tarsil::Data {

// The argument of a record's property-changed event: the property's name.
class BindingEventArgs {
public:
    explicit BindingEventArgs(std::string propertyName) : m_PropertyName(std::move(propertyName)) {}
    const std::string& PropertyName() const { return m_PropertyName; }

private:
    std::string m_PropertyName;
};

}  // namespace Tarsil::Data
