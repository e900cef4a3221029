#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// A record's field table: each JSON key once, with the member (or accessor) it reads into and
// writes from. This header only describes tables; the code that walks one with the serializer
// is in FieldTableSerialization.h, which only a record's source file includes. Tables are built
// with TAbstractDataVO's FieldTable / Field / ReadOnly / WriteOnly (see TAbstractDataVO.h).

namespace Tarsil::Data {

enum class FieldAccess { ReadWrite, ReadOnly, WriteOnly };

namespace Detail {

template <typename M>
struct MemberOf {
    static constexpr bool IsGetter = false;
    static constexpr bool IsSetter = false;
};
template <typename C, typename V>
requires(!std::is_function_v<V>) struct MemberOf<V C::*> {
    static constexpr bool IsGetter = false;
    static constexpr bool IsSetter = false;
    using Type = V;
};
template <typename C, typename R>
struct MemberOf<R (C::*)()> {
    static constexpr bool IsGetter = !std::is_void_v<R>;
    static constexpr bool IsSetter = false;
    using Type = std::remove_cvref_t<R>;
};
template <typename C, typename R>
struct MemberOf<R (C::*)() const> : MemberOf<R (C::*)()> {};
template <typename C, typename P>
struct MemberOf<void (C::*)(P)> {
    static constexpr bool IsGetter = false;
    static constexpr bool IsSetter = true;
    using Type = std::remove_cvref_t<P>;
};

}  // namespace Detail

// One entry: the key, and a data member (read and written), a getter (written only) or a setter
// taking the value (read only).
template <FieldAccess Access, typename M>
struct FieldEntry {
    static constexpr bool Reads = Access != FieldAccess::WriteOnly;
    static constexpr bool Writes = Access != FieldAccess::ReadOnly;
    // The C++ type of the field's value, which decides how it travels.
    using Type = typename Detail::MemberOf<M>::Type;

    static_assert(std::is_member_object_pointer_v<M> ||
                      (Access == FieldAccess::WriteOnly && Detail::MemberOf<M>::IsGetter) ||
                      (Access == FieldAccess::ReadOnly && Detail::MemberOf<M>::IsSetter),
                  "a field is a data member; a getter only for WriteOnly, a setter only for ReadOnly");

    std::string_view Key;
    M Member;
};

// The entries in table order: keys are written in this order and read in it.
template <typename... F>
struct FieldList {
    std::tuple<F...> Entries;

    template <typename Fn>
    constexpr void ForEach(Fn&& fn) const {
        std::apply([&](const F&... field) { (fn(field), ...); }, Entries);
    }
};

namespace Detail {

// Fails the build (a throw is no constant expression) for an empty key, and for a key written
// twice or read twice; one key may be read by one entry and written by another.
template <typename... F>
consteval FieldList<F...> CheckedFieldList(F... fields) {
    const std::array<std::string_view, sizeof...(F)> keys{fields.Key...};
    const std::array<bool, sizeof...(F)> reads{F::Reads...};
    const std::array<bool, sizeof...(F)> writes{F::Writes...};
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].empty()) throw "a field table entry has an empty key";
        for (size_t j = 0; j < i; ++j)
            if (keys[i] == keys[j] && ((reads[i] && reads[j]) || (writes[i] && writes[j])))
                throw "a field table names one key twice in the same direction";
    }
    return FieldList<F...>{{fields...}};
}

}  // namespace Detail

}  // namespace Tarsil::Data
