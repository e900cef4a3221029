#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "framework/system/DateTime.h"

namespace Tarsil::Data {

class Tree;
class ValueList;
using TreePtr = std::shared_ptr<Tree>;
using ValueListPtr = std::shared_ptr<ValueList>;

enum class ValueType : uint8_t {
    None,
    Bool,
    Int32,
    Int64,
    UInt64,
    Float,
    Double,
    Text,
    DateTime,
    List,
    Tree
};

// One value of a value tree: none, bool, int32, int64, uint64, float, double, text, date and time,
// list or tree. Lists and trees are shared: copying a Value copies the reference, as records
// expect (a tree handed to a record is the caller's tree).
//
//   Value v = int32_t{7};      v.Type() == ValueType::Int32
//   Value t = Make<Tree>();    t.AsTree()->Add("name", "Ada");
//   if (auto* s = v.TryGet<std::string>()) ...
class Value {
public:
    using Variant = std::variant<std::monostate, bool, int32_t, int64_t, uint64_t, float, double, std::string,
                                 System::DateTime, ValueListPtr, TreePtr>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : m_V(v) {}
    // int32 for signed types up to 32 bits, int64 for other signed and unsigned types up to
    // 32 bits, uint64 for unsigned 64-bit.
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T v) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4)
            m_V = static_cast<int32_t>(v);
        else if constexpr (std::is_signed_v<T> || sizeof(T) <= 4)
            m_V = static_cast<int64_t>(v);
        else
            m_V = static_cast<uint64_t>(v);
    }
    Value(float v) : m_V(v) {}
    Value(double v) : m_V(v) {}
    Value(std::string v) : m_V(std::move(v)) {}
    Value(std::string_view v) : m_V(std::in_place_type<std::string>, v) {}
    Value(const char* v) : m_V(std::in_place_type<std::string>, v) {}
    Value(System::DateTime v) : m_V(v) {}
    // A none pointer makes a none value.
    Value(ValueListPtr v);
    Value(TreePtr v);

    ValueType Type() const { return static_cast<ValueType>(m_V.index()); }
    bool IsNone() const { return m_V.index() == 0; }
    bool IsTree() const { return Type() == ValueType::Tree; }
    bool IsList() const { return Type() == ValueType::List; }
    bool IsNumber() const;

    // The stored value when it has exactly type T, else none.
    template <typename T>
    const T* TryGet() const {
        return std::get_if<T>(&m_V);
    }
    template <typename T>
    T* TryGet() {
        return std::get_if<T>(&m_V);
    }

    // The tree or list held, or none for any other value.
    const TreePtr& AsTree() const;
    const ValueListPtr& AsList() const;

    const Variant& Raw() const { return m_V; }
    // A short name of the type for error texts ("Int64", "Text", ...).
    static std::string_view TypeName(ValueType type);

    // Deep comparison: same type and equal contents (trees compare keys in order).
    bool operator==(const Value& other) const;

private:
    Variant m_V;
};

}  // namespace Tarsil::Data
