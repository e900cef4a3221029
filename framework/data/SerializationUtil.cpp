#include "framework/data/SerializationUtil.h"

#include <fmt/format.h>
#include <cmath>

#include "framework/data/JsonReader.h"
#include "framework/data/JsonWriter.h"
#include "framework/system/Culture.h"

namespace Tarsil::Data {

using System::Culture;

namespace Detail {

namespace {
[[noreturn]] void CannotConvert(const Value& v, std::string_view target) {
    if (v.IsNone()) Fail(fmt::format("Null cannot be converted to {}.", target));
    if (const auto* s = v.TryGet<std::string>())
        Fail(fmt::format("The text \"{}\" cannot be converted to {}.", *s, target));
    Fail(fmt::format("Invalid cast from {} to {}.", Value::TypeName(v.Type()), target));
}

[[noreturn]] void Overflow(std::string_view target) {
    Fail(fmt::format("Value was either too large or too small for {}.", target));
}

// Rounds to the nearest integer, halves to the even one.
double RoundEven(double d) {
    return std::nearbyint(d);
}

double FloatingOf(const Value& v) {
    if (const auto* f = v.TryGet<float>()) return static_cast<double>(*f);
    return *v.TryGet<double>();
}
}  // namespace

void Fail(const std::string& message) {
    throw SerializationException(message);
}

void FailAtKey(std::string_view key, const SerializationException& inner) {
    throw SerializationException(fmt::format("Key \"{}\": {}", key, inner.what()));
}

void RequireTree(const TreePtr& tree) {
    if (!tree) Fail("There is no tree to read or write: the record holds none.");
}

bool ToBool(const Value& v) {
    switch (v.Type()) {
        case ValueType::Bool:
            return *v.TryGet<bool>();
        case ValueType::Int32:
            return *v.TryGet<int32_t>() != 0;
        case ValueType::Int64:
            return *v.TryGet<int64_t>() != 0;
        case ValueType::UInt64:
            return *v.TryGet<uint64_t>() != 0;
        case ValueType::Float:
        case ValueType::Double:
            return FloatingOf(v) != 0;
        case ValueType::Text: {
            bool b = false;
            if (Culture::TryParseBool(*v.TryGet<std::string>(), b)) return b;
            break;
        }
        default:
            break;
    }
    CannotConvert(v, "Boolean");
}

int64_t ToInt64(const Value& v) {
    switch (v.Type()) {
        case ValueType::Bool:
            return *v.TryGet<bool>() ? 1 : 0;
        case ValueType::Int32:
            return *v.TryGet<int32_t>();
        case ValueType::Int64:
            return *v.TryGet<int64_t>();
        case ValueType::UInt64: {
            const uint64_t u = *v.TryGet<uint64_t>();
            if (u > static_cast<uint64_t>(INT64_MAX)) Overflow("Int64");
            return static_cast<int64_t>(u);
        }
        case ValueType::Float:
        case ValueType::Double: {
            const double d = FloatingOf(v);
            // [-2^63, 2^63): every double there rounds into range.
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) Overflow("Int64");
            return static_cast<int64_t>(RoundEven(d));
        }
        case ValueType::Text: {
            int64_t x = 0;
            if (Culture::TryParseInt64(*v.TryGet<std::string>(), x)) return x;
            break;
        }
        default:
            break;
    }
    CannotConvert(v, "Int64");
}

int32_t ToInt32(const Value& v) {
    switch (v.Type()) {
        case ValueType::Int32:
            return *v.TryGet<int32_t>();
        case ValueType::Float:
        case ValueType::Double: {
            const double d = FloatingOf(v);
            if (!(d >= -2147483648.5 && d < 2147483647.5)) Overflow("Int32");
            return static_cast<int32_t>(RoundEven(d));
        }
        case ValueType::Text: {
            int32_t x = 0;
            if (Culture::TryParseInt32(*v.TryGet<std::string>(), x)) return x;
            CannotConvert(v, "Int32");
        }
        case ValueType::Bool:
        case ValueType::Int64:
        case ValueType::UInt64: {
            int64_t x = 0;
            try {
                x = ToInt64(v);
            } catch (const SerializationException&) {
                Overflow("Int32");
            }
            if (x < INT32_MIN || x > INT32_MAX) Overflow("Int32");
            return static_cast<int32_t>(x);
        }
        default:
            break;
    }
    CannotConvert(v, "Int32");
}

uint64_t ToUInt64(const Value& v) {
    switch (v.Type()) {
        case ValueType::Bool:
            return *v.TryGet<bool>() ? 1 : 0;
        case ValueType::Int32:
            if (*v.TryGet<int32_t>() < 0) Overflow("UInt64");
            return static_cast<uint64_t>(*v.TryGet<int32_t>());
        case ValueType::Int64:
            if (*v.TryGet<int64_t>() < 0) Overflow("UInt64");
            return static_cast<uint64_t>(*v.TryGet<int64_t>());
        case ValueType::UInt64:
            return *v.TryGet<uint64_t>();
        case ValueType::Float:
        case ValueType::Double: {
            const double d = FloatingOf(v);
            if (!(d >= -0.5 && d < 18446744073709551616.0)) Overflow("UInt64");
            return static_cast<uint64_t>(RoundEven(d) + 0.0);
        }
        case ValueType::Text: {
            uint64_t x = 0;
            if (Culture::TryParseUInt64(*v.TryGet<std::string>(), x)) return x;
            break;
        }
        default:
            break;
    }
    CannotConvert(v, "UInt64");
}

double ToDouble(const Value& v) {
    switch (v.Type()) {
        case ValueType::Bool:
            return *v.TryGet<bool>() ? 1.0 : 0.0;
        case ValueType::Int32:
            return *v.TryGet<int32_t>();
        case ValueType::Int64:
            return static_cast<double>(*v.TryGet<int64_t>());
        case ValueType::UInt64:
            return static_cast<double>(*v.TryGet<uint64_t>());
        case ValueType::Float:
        case ValueType::Double:
            return FloatingOf(v);
        case ValueType::Text: {
            double d = 0;
            if (Culture::TryParseDouble(*v.TryGet<std::string>(), d)) return d;
            break;
        }
        default:
            break;
    }
    CannotConvert(v, "Double");
}

float ToFloat(const Value& v) {
    switch (v.Type()) {
        case ValueType::Float:
            return *v.TryGet<float>();
        case ValueType::Text: {
            float f = 0;
            if (Culture::TryParseFloat(*v.TryGet<std::string>(), f)) return f;
            CannotConvert(v, "Single");
        }
        case ValueType::Bool:
        case ValueType::Int32:
        case ValueType::Int64:
        case ValueType::UInt64:
        case ValueType::Double:
            return static_cast<float>(ToDouble(v));
        default:
            break;
    }
    CannotConvert(v, "Single");
}

std::optional<std::string> ToText(const Value& v) {
    switch (v.Type()) {
        case ValueType::None:
            return std::nullopt;
        case ValueType::Bool:
            return Culture::FormatBool(*v.TryGet<bool>());
        case ValueType::Int32:
            return std::to_string(*v.TryGet<int32_t>());
        case ValueType::Int64:
            return std::to_string(*v.TryGet<int64_t>());
        case ValueType::UInt64:
            return std::to_string(*v.TryGet<uint64_t>());
        case ValueType::Float:
            return Culture::FormatNumber(*v.TryGet<float>());
        case ValueType::Double:
            return Culture::FormatNumber(*v.TryGet<double>());
        case ValueType::Text:
            return *v.TryGet<std::string>();
        case ValueType::DateTime:
            return v.TryGet<System::DateTime>()->ToString();
        default:
            break;
    }
    CannotConvert(v, "String");
}

System::DateTime ToDateTime(const Value& v) {
    if (const auto* d = v.TryGet<System::DateTime>()) return *d;
    if (const auto* s = v.TryGet<std::string>()) {
        System::DateTime d;
        if (Culture::TryParseDateTime(*s, d)) return d;
    }
    CannotConvert(v, "DateTime");
}

Value ToAny(const Value& v) {
    if (v.IsList() || v.IsTree()) CannotConvert(v, "Object");
    return v;
}

TreePtr ToTree(const Value& v) {
    if (v.IsNone()) return nullptr;
    const TreePtr& t = v.AsTree();
    if (t && t->IsGeneric()) return t;
    CannotConvert(v, "Tree");
}

ValueListPtr ToList(const Value& v) {
    if (v.IsNone()) return nullptr;
    const ValueListPtr& l = v.AsList();
    if (l && l->IsGeneric()) return l;
    CannotConvert(v, "List");
}

}  // namespace Detail

void SerializationUtil::Put(std::string_view key, Value value, const TreePtr& tree) {
    Detail::RequireTree(tree);
    if (tree->ContainsKey(key))
        Detail::Fail(fmt::format("An item with the same key has already been added. Key: {}", key));
    tree->Add(std::string(key), std::move(value));
}

std::string SerializationUtil::SerializeToJSONString(const TreePtr& tree) {
    return JsonWriter::Write(Value(tree));
}

std::string SerializationUtil::SerializeToJSONString(const std::shared_ptr<TAbstractDataVO>& record) {
    return JsonWriter::Write(Value(SerializeToDictionary(record)));
}

TreePtr SerializationUtil::SerializeToDictionary(const std::shared_ptr<TAbstractDataVO>& record) {
    if (!record) return nullptr;
    auto helper = record->Serialization();
    return helper ? helper->SerializeToDictionary() : Make<Tree>();
}

TreePtr SerializationUtil::DeserializeFromJSONString(std::string_view text) {
    Value v = JsonReader::Parse(text);
    return v.AsTree();
}

TreePtr SerializationUtil::DeserializeFromJSONString(const std::string& text) {
    Value v = JsonReader::Parse(text);
    return v.AsTree();
}

TreePtr SerializationUtil::SafeSerializeVO(const std::shared_ptr<TAbstractDataVO>& record) {
    if (!record) return nullptr;
    auto helper = record->Serialization();
    if (!helper) return Make<Tree>();
    return helper->SerializeToDictionary();
}

}  // namespace Tarsil::Data
