#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/data/FieldTable.h"
#include "framework/data/OrderedMap.h"
#include "framework/data/SerializationUtil.h"
#include "framework/data/TAbstractDataVO.h"

// Walks a record's field table with its serialization helper: the source file of a record
// includes this header; the record's own header includes only FieldTable.h (via TAbstractDataVO.h).

namespace Tarsil::Data {

namespace Detail {

// How a field travels, from its C++ type.
enum class FieldKind { Element, List, Dictionary, Record, RecordList, RecordDictionary };

template <typename T>
struct RecordOf : std::false_type {};
template <typename R>
struct RecordOf<std::shared_ptr<R>> : std::bool_constant<std::is_base_of_v<TAbstractDataVO, R>> {
    using Type = R;
};

template <typename T>
struct KindOf {
    static constexpr FieldKind Kind = RecordOf<T>::value ? FieldKind::Record : FieldKind::Element;
};
template <typename T>
struct KindOf<std::vector<T>> {
    static constexpr FieldKind Kind = RecordOf<T>::value ? FieldKind::RecordList : FieldKind::List;
    using Item = T;
};
template <typename T>
struct KindOf<OrderedMap<std::string, T>> {
    static constexpr FieldKind Kind =
        RecordOf<T>::value ? FieldKind::RecordDictionary : FieldKind::Dictionary;
    using Item = T;
};

template <typename Record, typename M>
decltype(auto) FieldValue(Record& record, M member) {
    if constexpr (std::is_member_object_pointer_v<M>)
        return std::as_const(record.*member);
    else
        return (record.*member)();
}

template <typename Record, typename M, typename V>
void SetFieldValue(Record& record, M member, V&& value) {
    if constexpr (std::is_member_object_pointer_v<M>)
        record.*member = std::forward<V>(value);
    else
        (record.*member)(std::forward<V>(value));
}

template <typename V>
void WriteField(std::string_view key, const V& value, const TreePtr& tree) {
    constexpr FieldKind kind = KindOf<V>::Kind;
    if constexpr (kind == FieldKind::Record)
        SerializationUtil::SerializeElementVO(key, value, tree);
    else if constexpr (kind == FieldKind::RecordList)
        SerializationUtil::SerializeListVO(key, value, tree);
    else if constexpr (kind == FieldKind::RecordDictionary)
        SerializationUtil::SerializeDictionaryVO(key, value, tree);
    else if constexpr (kind == FieldKind::List)
        SerializationUtil::SerializeList(key, value, tree);
    else if constexpr (kind == FieldKind::Dictionary)
        SerializationUtil::SerializeDictionary(key, value, tree);
    else
        SerializationUtil::SerializeElement(key, value, tree);
}

template <typename V>
V ReadField(std::string_view key, const TreePtr& tree, size_t* hint) {
    constexpr FieldKind kind = KindOf<V>::Kind;
    if constexpr (kind == FieldKind::Record)
        return SerializationUtil::DeserializeElementVO<typename RecordOf<V>::Type>(key, tree, hint);
    else if constexpr (kind == FieldKind::RecordList)
        return SerializationUtil::DeserializeListVO<typename RecordOf<typename KindOf<V>::Item>::Type>(
            key, tree, hint);
    else if constexpr (kind == FieldKind::RecordDictionary)
        return SerializationUtil::DeserializeDictionaryVO<typename RecordOf<typename KindOf<V>::Item>::Type>(
            key, tree, hint);
    else if constexpr (kind == FieldKind::List)
        return SerializationUtil::DeserializeList<typename KindOf<V>::Item>(key, tree, hint);
    else if constexpr (kind == FieldKind::Dictionary)
        return SerializationUtil::DeserializeDictionary<typename KindOf<V>::Item>(key, tree, hint);
    else
        return SerializationUtil::DeserializeElement<V>(key, tree, hint);
}

// The record's held tree; none when it holds none or is disposed, which the operations refuse.
inline TreePtr HeldTreeOf(TAbstractDataVO& record) {
    const auto helper = record.Serialization();
    return helper ? helper->HeldTree() : nullptr;
}

}  // namespace Detail

// Writes the table's written fields into the record's held tree, in table order.
template <typename Record, typename... F>
void WriteFields(Record& record, const FieldList<F...>& table) {
    static_assert(std::is_base_of_v<TAbstractDataVO, Record>, "records derive from TAbstractDataVO");
    const TreePtr tree = Detail::HeldTreeOf(record);
    table.ForEach([&](const auto& field) {
        if constexpr (std::remove_cvref_t<decltype(field)>::Writes)
            Detail::WriteField(field.Key, Detail::FieldValue(record, field.Member), tree);
    });
}

// Reads the table's read fields from the record's held tree, in table order. A value that does
// not convert throws SerializationException naming its key; the fields before it are read.
template <typename Record, typename... F>
void ReadFields(Record& record, const FieldList<F...>& table) {
    static_assert(std::is_base_of_v<TAbstractDataVO, Record>, "records derive from TAbstractDataVO");
    const TreePtr tree = Detail::HeldTreeOf(record);
    size_t hint = 0;  // the table's keys mostly stand in the tree in the same order
    table.ForEach([&](const auto& field) {
        using Entry = std::remove_cvref_t<decltype(field)>;
        if constexpr (Entry::Reads)
            Detail::SetFieldValue(record, field.Member,
                                  Detail::ReadField<typename Entry::Type>(field.Key, tree, &hint));
    });
}

}  // namespace Tarsil::Data
