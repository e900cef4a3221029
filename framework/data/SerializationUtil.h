/*
 * Moves values, lists, maps and nested records between C++ types and a Tree of keyed values, and
 * declares the JSON text forms of such trees. Writers turn each value into a Value, or each record
 * into its own tree, and finish in Put. Readers check the tree, find the key with Lookup, and
 * convert with ChangeType or build a record with SafeDeserializeVO. A new record is filled by its
 * own SerializationHelper, and the helper templates at the end forward back here with the helper's
 * tree, so nested records go through the same paths.
 */
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/data/OrderedMap.h"
#include "framework/data/SerializationException.h"
#include "framework/data/SerializationHelper.h"
#include "framework/data/TAbstractDataVO.h"
#include "framework/data/Tree.h"
#include "framework/data/Value.h"
#include "framework/data/ValueList.h"
#include "framework/system/DateTime.h"

namespace Tarsil::Data {

namespace Detail {
// ChangeType picks one of these by target type. They are not told the key, so the readers that
// know it catch their SerializationException and hand it on to FailAtKey.
bool ToBool(const Value& v);
int32_t ToInt32(const Value& v);
int64_t ToInt64(const Value& v);
uint64_t ToUInt64(const Value& v);
float ToFloat(const Value& v);
double ToDouble(const Value& v);
std::optional<std::string> ToText(const Value& v);
System::DateTime ToDateTime(const Value& v);
Value ToAny(const Value& v);
TreePtr ToTree(const Value& v);
ValueListPtr ToList(const Value& v);
// Both Fail functions must never return: the branches and catch blocks that call them rely on that
// and have no return value of their own.
[[noreturn]] void Fail(const std::string& message);
[[noreturn]] void FailAtKey(std::string_view key, const SerializationException& inner);
void RequireTree(const TreePtr& tree);

// The key's value in the tree, or none; with a hint, looked up first where the previous key read
// through the same hint ended.
inline const Value* Lookup(const Tree& tree, std::string_view key, size_t* hint) {
    // The hint goes in by reference, so the caller's position can move on for its next read. A
    // null hint, the default of the static readers, means a plain search by key.
    return hint ? tree.FindFrom(key, *hint) : tree.Find(key);
}

// Depends on T so that the static_assert in ChangeType fires only when that branch is instantiated
// for an unsupported type, not whenever the header is parsed.
template <typename T>
inline constexpr bool AlwaysFalse = false;

template <typename T>
Value ToValue(const T& v) {
    // Enumerations become int32 numbers, matching ChangeType, which reads them back through
    // ToInt32: an enumerator equal to 3 is stored as 3. An optional without text becomes a default
    // Value instead of "", which keeps no text apart from empty text.
    if constexpr (std::is_enum_v<T>)
        return Value(static_cast<int32_t>(v));
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return v ? Value(*v) : Value();
    else
        return Value(v);
}

// Decides whether a written list or map is generic. Only elements that are themselves Value
// qualify; a vector of int32_t or std::string gives a typed list.
template <typename T>
inline constexpr bool IsAnyValue = std::is_same_v<T, Value>;
}  // namespace Detail

// The serialization operations as static calls on a given tree (the helper's operations are
// these on its held tree), the JSON text forms, and the value conversions.
//
// Writing: SerializeElement adds the value as it is (a key written twice fails);
// SerializeList / SerializeDictionary add the list or map as a typed list or tree;
// SerializeElementVO adds the record's tree (none for none); SerializeListVO and
// SerializeDictionaryVO add a typed list or tree of the records' trees.
//
// Reading (the tree must be there, else SerializationException):
//   key missing: DeserializeElement gives T's default (0, false, "", none text,
//   DateTime::MinValue); lists and maps are empty; DeserializeElementVO gives none.
//   key present: ChangeType<T>; a list or map must be a generic list / tree, else empty;
//   list and map entries that are not trees read as none records.
//
// ChangeType<T> targets: bool, int32_t, int64_t, uint64_t, float, double, std::string,
// std::optional<std::string>, System::DateTime, Value (any value), TreePtr, ValueListPtr,
// enumerations (as int32).
class SerializationUtil {
public:
    template <typename T>
    static void SerializeElement(std::string_view key, const T& value, const TreePtr& tree) {
        Put(key, Detail::ToValue(value), tree);
    }
    static void SerializeElement(std::string_view key, const char* value, const TreePtr& tree) {
        Put(key, Value(value), tree);
    }

    template <typename T>
    static void SerializeList(std::string_view key, const std::vector<T>& list, const TreePtr& tree) {
        // Checked before any element is converted, so a missing tree is caught before the work of
        // building the list. The other container and record writers keep the same order.
        Detail::RequireTree(tree);
        auto out = Make<ValueList>(Detail::IsAnyValue<T>);
        out->Reserve(list.size());
        for (const T& item : list)
            out->Add(Detail::ToValue(item));
        Put(key, Value(out), tree);
    }

    template <typename M>
    static void SerializeDictionary(std::string_view key, const M& map, const TreePtr& tree) {
        // decay_t strips const and references from the mapped type, since IsAnyValue compares
        // exact types and would not match a const Value.
        Detail::RequireTree(tree);
        using V = std::decay_t<decltype(map.begin()->second)>;
        auto out = Make<Tree>(Detail::IsAnyValue<V>);
        // Set, not Add, so a repeated key replaces the earlier value: a multimap with "a" to 1 and
        // then "a" to 2 leaves only 2. The key type must be one std::string can be constructed
        // from.
        for (const auto& [k, v] : map)
            out->Set(std::string(k), Detail::ToValue(v));
        Put(key, Value(out), tree);
    }

    template <typename T>
    static void SerializeElementVO(std::string_view key, const std::shared_ptr<T>& record,
                                   const TreePtr& tree) {
        Detail::RequireTree(tree);
        // The key is written even for a none record; it then holds a none tree, which
        // DeserializeElementVO reads back as none. T must derive from TAbstractDataVO for the
        // pointer to convert.
        Put(key, Value(SafeSerializeVO(record)), tree);
    }

    template <typename T>
    static void SerializeListVO(std::string_view key, const std::vector<std::shared_ptr<T>>& list,
                                const TreePtr& tree) {
        Detail::RequireTree(tree);
        auto out = Make<ValueList>(false);
        out->Reserve(list.size());
        // A none record still takes its place in the list, so positions and count match the source
        // vector.
        for (const auto& record : list)
            out->Add(Value(SafeSerializeVO(record)));
        Put(key, Value(out), tree);
    }

    template <typename M>
    static void SerializeDictionaryVO(std::string_view key, const M& map, const TreePtr& tree) {
        Detail::RequireTree(tree);
        // Typed whatever the record type is, unlike SerializeDictionary, which makes a generic
        // tree when the mapped type is Value.
        auto out = Make<Tree>(false);
        for (const auto& [k, record] : map)
            out->Set(std::string(k), Value(SafeSerializeVO(record)));
        Put(key, Value(out), tree);
    }

    template <typename T>
    static T DeserializeElement(std::string_view key, const TreePtr& tree, size_t* hint = nullptr) {
        Detail::RequireTree(tree);
        const Value* v = Detail::Lookup(*tree, key, hint);
        // Only a missing key takes this path; a key that holds a null value goes on to ChangeType.
        // An enumeration gets its zero value here, even if no enumerator has that number.
        if (!v) {
            if constexpr (std::is_same_v<T, System::DateTime>)
                return System::DateTime::MinValue;
            else
                return T{};
        }
        try {
            // Only SerializationException is caught, to report it with the key; any other
            // exception passes through unchanged.
            return ChangeType<T>(*v);
        } catch (const SerializationException& e) {
            Detail::FailAtKey(key, e);
        }
    }

    template <typename T>
    static std::vector<T> DeserializeList(std::string_view key, const TreePtr& tree, size_t* hint = nullptr) {
        Detail::RequireTree(tree);
        std::vector<T> out;
        const Value* v = Detail::Lookup(*tree, key, hint);
        const ValueListPtr& list = v ? v->AsList() : Value().AsList();
        // Reading back from the same tree differs from reading parsed JSON. A vector {1, 2} of
        // int32_t written with SerializeList is typed and gives an empty result here, while the
        // same list parsed from JSON text is generic and gives 1 and 2.
        if (!list || !list->IsGeneric()) return out;
        out.reserve(list->Count());
        // One item that fails to convert fails the whole read, and the items converted so far are
        // dropped. The error is reported with the list's key, not the item's position.
        try {
            for (const Value& item : *list)
                out.push_back(ChangeType<T>(item));
        } catch (const SerializationException& e) {
            Detail::FailAtKey(key, e);
        }
        return out;
    }

    template <typename T>
    static OrderedMap<std::string, T> DeserializeDictionary(std::string_view key, const TreePtr& tree,
                                                            size_t* hint = nullptr) {
        Detail::RequireTree(tree);
        OrderedMap<std::string, T> out;
        const Value* v = Detail::Lookup(*tree, key, hint);
        const TreePtr& map = v ? v->AsTree() : Value().AsTree();
        if (!map || !map->IsGeneric()) return out;
        try {
            // The tree holds each key once, so its keys carry over as they are and only the values
            // go through ChangeType. A failing value abandons the whole map, reported under this
            // dictionary's key.
            Detail::OrderedMapAccess::CopyKeys(out, *map,
                                               [](const Value& item) { return ChangeType<T>(item); });
        } catch (const SerializationException& e) {
            Detail::FailAtKey(key, e);
        }
        return out;
    }

    template <typename T>
    static std::shared_ptr<T> DeserializeElementVO(std::string_view key, const TreePtr& tree,
                                                   size_t* hint = nullptr) {
        Detail::RequireTree(tree);
        const Value* v = Detail::Lookup(*tree, key, hint);
        if (!v) return nullptr;
        const TreePtr& sub = v->AsTree();
        // Three cases end as none here: a value that is not a tree, a none tree, and a typed tree
        // such as one written by SerializeDictionary with int32_t values.
        if (!sub || !sub->IsGeneric()) return nullptr;
        // The hint is not passed on: it is a position in this tree, and the nested record reads
        // its own tree through its own helper.
        return SafeDeserializeVO<T>(sub);
    }

    template <typename T>
    static std::vector<std::shared_ptr<T>> DeserializeListVO(std::string_view key, const TreePtr& tree,
                                                             size_t* hint = nullptr) {
        Detail::RequireTree(tree);
        std::vector<std::shared_ptr<T>> out;
        const Value* v = Detail::Lookup(*tree, key, hint);
        const ValueListPtr& list = v ? v->AsList() : Value().AsList();
        if (!list || !list->IsGeneric()) return out;
        out.reserve(list->Count());
        // There is no catch here, so an exception from reading a record reaches the caller without
        // this list's key added, unlike in DeserializeList.
        for (const Value& item : *list) {
            const TreePtr& sub = item.AsTree();
            // A bad entry keeps its place as none: a tree, the number 5 and a tree read as record,
            // none, record. Callers must check entries before using them.
            out.push_back(sub && sub->IsGeneric() ? SafeDeserializeVO<T>(sub) : nullptr);
        }
        return out;
    }

    template <typename T>
    static OrderedMap<std::string, std::shared_ptr<T>> DeserializeDictionaryVO(std::string_view key,
                                                                               const TreePtr& tree,
                                                                               size_t* hint = nullptr) {
        Detail::RequireTree(tree);
        OrderedMap<std::string, std::shared_ptr<T>> out;
        const Value* v = Detail::Lookup(*tree, key, hint);
        const TreePtr& map = v ? v->AsTree() : Value().AsTree();
        if (!map || !map->IsGeneric()) return out;
        // An entry that is not a generic tree keeps its key with a none record, so a key being
        // present does not mean there is a record behind it.
        Detail::OrderedMapAccess::CopyKeys(out, *map, [](const Value& item) {
            const TreePtr& sub = item.AsTree();
            return sub && sub->IsGeneric() ? SafeDeserializeVO<T>(sub) : nullptr;
        });
        return out;
    }

    // Compact JSON of a tree ("null" for none).
    static std::string SerializeToJSONString(const TreePtr& tree);
    static std::string SerializeToJSONString(const std::shared_ptr<TAbstractDataVO>& record);
    static TreePtr SerializeToDictionary(const std::shared_ptr<TAbstractDataVO>& record);
    // The tree of a JSON object; none for anything else (no text, invalid text, an array, a scalar).
    static TreePtr DeserializeFromJSONString(std::string_view text);
    // A string is read in place when its spare capacity allows (see JsonReader::Parse).
    static TreePtr DeserializeFromJSONString(const std::string& text);
    // Needed because a char pointer converts equally well to string_view and to std::string, so
    // without this overload a call with a literal would be ambiguous.
    static TreePtr DeserializeFromJSONString(const char* text) {
        return DeserializeFromJSONString(std::string_view(text));
    }

    template <typename T>
    static std::shared_ptr<T> DeserializeFromJSONString(std::string_view text) {
        // The inner call has no template argument and T cannot be deduced from the text, so it
        // picks the plain overload that returns a tree and does not recurse.
        return DeserializeFromDictionary<T>(DeserializeFromJSONString(text));
    }
    template <typename T>
    static std::shared_ptr<T> DeserializeFromJSONString(const std::string& text) {
        // Passes the std::string itself, not a view of it, so that the overload able to read in
        // place is chosen.
        return DeserializeFromDictionary<T>(DeserializeFromJSONString(text));
    }
    template <typename T>
    static std::shared_ptr<T> DeserializeFromJSONString(const char* text) {
        return DeserializeFromDictionary<T>(DeserializeFromJSONString(std::string_view(text)));
    }
    template <typename T>
    static std::shared_ptr<T> DeserializeFromDictionary(const TreePtr& tree) {
        static_assert(std::is_base_of_v<TAbstractDataVO, T>, "records derive from TAbstractDataVO");
        // Records read from trees come and go with them, in bursts: their blocks are pooled alike.
        auto record = std::allocate_shared<T>(Detail::NodeAllocator<T>());
        // A fresh record has not released its helpers, so Serialization() creates one here and
        // does not give none. A none tree, as from invalid JSON, is handed to the helper as it is;
        // use SafeDeserializeVO where none should give none.
        record->Serialization()->DeserializeFromDictionary(tree);
        return record;
    }

    // none -> none; a disposed record -> a new empty tree; else the record's SerializeToDictionary.
    static TreePtr SafeSerializeVO(const std::shared_ptr<TAbstractDataVO>& record);
    // none -> none; else a new T read from the tree.
    template <typename T>
    static std::shared_ptr<T> SafeDeserializeVO(const TreePtr& tree) {
        if (!tree) return nullptr;
        return DeserializeFromDictionary<T>(tree);
    }

    template <typename T>
    static T ChangeType(const Value& v) {
        // The order of the tests matters. bool is also an integral type and would otherwise fall
        // into the unsigned range check near the end, and the exact types must be matched before
        // the general integral branches.
        if constexpr (std::is_same_v<T, bool>)
            return Detail::ToBool(v);
        else if constexpr (std::is_same_v<T, int32_t>)
            return Detail::ToInt32(v);
        else if constexpr (std::is_same_v<T, int64_t>)
            return Detail::ToInt64(v);
        else if constexpr (std::is_same_v<T, uint64_t>)
            return Detail::ToUInt64(v);
        else if constexpr (std::is_same_v<T, float>)
            return Detail::ToFloat(v);
        else if constexpr (std::is_same_v<T, double>)
            return Detail::ToDouble(v);
        else if constexpr (std::is_same_v<T, std::string>) {
            // Text already held as a string is copied directly, without going through ToText. For
            // other values, a result without text becomes ""; ask for std::optional<std::string>
            // to tell the two apart.
            if (const auto* s = v.TryGet<std::string>()) return Detail::CopyText(*s);
            return Detail::ToText(v).value_or(std::string());
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>)
            return Detail::ToText(v);
        else if constexpr (std::is_same_v<T, System::DateTime>)
            return Detail::ToDateTime(v);
        else if constexpr (std::is_same_v<T, Value>)
            return Detail::ToAny(v);
        else if constexpr (std::is_same_v<T, TreePtr>)
            return Detail::ToTree(v);
        else if constexpr (std::is_same_v<T, ValueListPtr>)
            return Detail::ToList(v);
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(Detail::ToInt32(v));
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            // Covers the other signed widths by widening and then checking the range: for int8_t,
            // 100 passes and 200 fails because it exceeds 127. The check must come before the
            // cast, which would silently change the number.
            const int64_t x = Detail::ToInt64(v);
            if (x < std::numeric_limits<T>::min() || x > std::numeric_limits<T>::max())
                Detail::Fail("Value was either too large or too small for the target type.");
            return static_cast<T>(x);
        } else if constexpr (std::is_integral_v<T>) {
            // The unsigned counterpart needs only the upper bound: for uint16_t, 65535 passes and
            // 70000 fails.
            const uint64_t x = Detail::ToUInt64(v);
            if (x > std::numeric_limits<T>::max())
                Detail::Fail("Value was either too large or too small for the target type.");
            return static_cast<T>(x);
        } else {
            static_assert(Detail::AlwaysFalse<T>, "ChangeType: unsupported target type");
        }
    }

private:
    // Every writer ends here, with its value complete, so an exception while converting a list or
    // map leaves the target tree without the key.
    static void Put(std::string_view key, Value value, const TreePtr& tree);
};

// The helper's operations: the ones above on the held tree.
template <typename T>
void SerializationHelper::SerializeElement(std::string_view key, const T& value) {
    // A string literal deduces T as a char array, which is turned into a pointer to select the
    // const char* overload. An array of another element type does not compile.
    if constexpr (std::is_array_v<T>)
        SerializationUtil::SerializeElement(key, static_cast<const char*>(value), m_SerializeHelper);
    else
        SerializationUtil::SerializeElement(key, value, m_SerializeHelper);
}
template <typename T>
void SerializationHelper::SerializeList(std::string_view key, const std::vector<T>& list) {
    SerializationUtil::SerializeList(key, list, m_SerializeHelper);
}
template <typename M>
void SerializationHelper::SerializeDictionary(std::string_view key, const M& map) {
    SerializationUtil::SerializeDictionary(key, map, m_SerializeHelper);
}
template <typename T>
void SerializationHelper::SerializeElementVO(std::string_view key, const std::shared_ptr<T>& record) {
    SerializationUtil::SerializeElementVO(key, record, m_SerializeHelper);
}
template <typename T>
void SerializationHelper::SerializeListVO(std::string_view key, const std::vector<std::shared_ptr<T>>& list) {
    SerializationUtil::SerializeListVO(key, list, m_SerializeHelper);
}
template <typename M>
void SerializationHelper::SerializeDictionaryVO(std::string_view key, const M& map) {
    SerializationUtil::SerializeDictionaryVO(key, map, m_SerializeHelper);
}
template <typename T>
T SerializationHelper::DeserializeElement(std::string_view key) const {
    // HintedRead supplies the position that successive reads through this helper share, so reading
    // keys in the order the tree holds them suits the lookup best. The other readers below work
    // the same way.
    return HintedRead(
        [&](size_t* hint) { return SerializationUtil::DeserializeElement<T>(key, m_SerializeHelper, hint); });
}
template <typename T>
std::vector<T> SerializationHelper::DeserializeList(std::string_view key) const {
    return HintedRead(
        [&](size_t* hint) { return SerializationUtil::DeserializeList<T>(key, m_SerializeHelper, hint); });
}
template <typename T>
OrderedMap<std::string, T> SerializationHelper::DeserializeDictionary(std::string_view key) const {
    return HintedRead([&](size_t* hint) {
        return SerializationUtil::DeserializeDictionary<T>(key, m_SerializeHelper, hint);
    });
}
template <typename T>
std::shared_ptr<T> SerializationHelper::DeserializeElementVO(std::string_view key) const {
    // Capturing by reference is enough because the lambda is used only for this call, while key
    // and the helper are still there.
    return HintedRead([&](size_t* hint) {
        return SerializationUtil::DeserializeElementVO<T>(key, m_SerializeHelper, hint);
    });
}
template <typename T>
std::vector<std::shared_ptr<T>> SerializationHelper::DeserializeListVO(std::string_view key) const {
    return HintedRead(
        [&](size_t* hint) { return SerializationUtil::DeserializeListVO<T>(key, m_SerializeHelper, hint); });
}
template <typename T>
OrderedMap<std::string, std::shared_ptr<T>> SerializationHelper::DeserializeDictionaryVO(
    std::string_view key) const {
    return HintedRead([&](size_t* hint) {
        return SerializationUtil::DeserializeDictionaryVO<T>(key, m_SerializeHelper, hint);
    });
}

}  // namespace Tarsil::Data
