/*
 * Supplies the parts of Value that need the full Tree and ValueList types, along with its type
 * tests and names. The pointer constructors turn a null pointer into a none value, and operator==
 * counts on that when it dereferences both sides. Equality works down recursively: trees and lists
 * compare their elements with the same operator.
 */
#include "framework/data/Value.h"

#include "framework/data/Tree.h"
#include "framework/data/ValueList.h"

namespace Tarsil::Data {

namespace {
// AsTree and AsList return references, so a miss needs an object that outlives the call. These
// shared null pointers are that object.
const TreePtr NoTree;
const ValueListPtr NoList;
}  // namespace

Value::Value(ValueListPtr v) {
    if (v) m_V = std::move(v);
}

Value::Value(TreePtr v) {
    if (v) m_V = std::move(v);
}

bool Value::IsNumber() const {
    switch (Type()) {
        case ValueType::Int32:
        case ValueType::Int64:
        case ValueType::UInt64:
        case ValueType::Float:
        case ValueType::Double:
            return true;
        default:
            return false;
    }
}

const TreePtr& Value::AsTree() const {
    const TreePtr* t = std::get_if<TreePtr>(&m_V);
    return t ? *t : NoTree;
}

const ValueListPtr& Value::AsList() const {
    const ValueListPtr* l = std::get_if<ValueListPtr>(&m_V);
    return l ? *l : NoList;
}

std::string_view Value::TypeName(ValueType type) {
    switch (type) {
        case ValueType::None:
            return "None";
        case ValueType::Bool:
            return "Boolean";
        case ValueType::Int32:
            return "Int32";
        case ValueType::Int64:
            return "Int64";
        case ValueType::UInt64:
            return "UInt64";
        case ValueType::Float:
            return "Single";
        case ValueType::Double:
            return "Double";
        case ValueType::Text:
            return "String";
        case ValueType::DateTime:
            return "DateTime";
        case ValueType::List:
            return "List";
        case ValueType::Tree:
            return "Tree";
    }
    return "Unknown";
}

bool Value::operator==(const Value& other) const {
    // Types must match before contents do: int32 1 differs from int64 1. Equal indexes also mean
    // the std::get calls below cannot throw.
    if (m_V.index() != other.m_V.index()) return false;
    if (const TreePtr* a = std::get_if<TreePtr>(&m_V)) {
        const Tree& x = **a;
        const Tree& y = *std::get<TreePtr>(other.m_V);
        // Equal counts keep the second iterator inside y while x is walked.
        if (x.Count() != y.Count()) return false;
        auto it = y.begin();
        for (const auto& [key, value] : x) {
            if (it->first != key || !(it->second == value)) return false;
            ++it;
        }
        return true;
    }
    if (const ValueListPtr* a = std::get_if<ValueListPtr>(&m_V)) {
        const ValueList& x = **a;
        const ValueList& y = *std::get<ValueListPtr>(other.m_V);
        if (x.Count() != y.Count()) return false;
        for (size_t i = 0; i < x.Count(); ++i)
            if (!(x[i] == y[i])) return false;
        return true;
    }
    // The kind counts as well as the ticks.
    if (const auto* d = std::get_if<System::DateTime>(&m_V))
        return d->Ticks() == std::get<System::DateTime>(other.m_V).Ticks() &&
               d->Kind() == std::get<System::DateTime>(other.m_V).Kind();
    // Plain values compare by their own rules: 0.0 equals -0.0, and NaN differs even from itself.
    return m_V == other.m_V;
}

}  // namespace Tarsil::Data
