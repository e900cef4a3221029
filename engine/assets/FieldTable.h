/*
 * Turns a list of members and setters into FieldInfo entries, so that code holding only a void*
 * owner can fill C++ objects. Field deduces the value type from the pointer it gets, KindOf maps
 * that type to a FieldKind at compile time, and AddValue or AddRecord wraps the access in
 * type-erased functions. At run time FromFieldValue unpacks each FieldValue for assign, while
 * records are reached in place through record, recordFields and afterRead. A type that fits no
 * kind stops the build.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/FieldInfo.h"
#include "engine/core/SceneObject.h"

namespace Engine {

class Sprite;
class TextAsset;
class Prefab;

template <typename T>
class FieldTable;

// A nested record that documents may hold inside a component: a plain type (not an Object) with
//   static void DescribeFields(Engine::FieldTable<R>& fields);
// and, optionally, a member OnAfterDeserialize() that runs once its fields are read.
template <typename R>
concept SerializedRecord = !std::is_base_of_v<Object, R> && requires(FieldTable<R> & t) {
    R::DescribeFields(t);
};

namespace Detail {

std::string TypeNameOf(const char* mangledName);
inline std::string TypeNameOf(const std::type_info& type) {
    return TypeNameOf(type.name());
}

// Splits a type into a list flag and an element: std::vector<float> gives true and float, a plain
// float gives false and float.
template <typename V>
struct ListOf {
    static constexpr bool value = false;
    using Element = V;
};
template <typename E, typename A>
struct ListOf<std::vector<E, A>> {
    static constexpr bool value = true;
    using Element = E;
};

template <typename V>
struct PointerOf {
    static constexpr bool value = false;
};
template <typename X>
struct PointerOf<std::shared_ptr<X>> {
    static constexpr bool value = true;
    using Pointee = X;
};

template <typename X>
constexpr bool IsAssetType =
    std::is_same_v<X, Sprite> || std::is_same_v<X, Texture2D> || std::is_same_v<X, AudioClip> ||
    std::is_same_v<X, TextAsset> || std::is_same_v<X, Prefab>;

// The order of the tests matters: bool comes before the integral types because it is one of them
// and would otherwise become Int.
template <typename E>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<E, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_enum_v<E> || std::is_integral_v<E>)
        return FieldKind::Int;
    else if constexpr (std::is_same_v<E, float>)
        return FieldKind::Float;
    else if constexpr (std::is_same_v<E, double>)
        return FieldKind::Double;
    else if constexpr (std::is_same_v<E, std::string>)
        return FieldKind::String;
    else if constexpr (std::is_same_v<E, Vector2>)
        return FieldKind::Vector2;
    else if constexpr (std::is_same_v<E, Vector3>)
        return FieldKind::Vector3;
    else if constexpr (std::is_same_v<E, Color>)
        return FieldKind::Color;
    else if constexpr (SerializedRecord<E>)
        return FieldKind::Record;
    else if constexpr (PointerOf<E>::value) {
        using X = typename PointerOf<E>::Pointee;
        if constexpr (std::is_same_v<X, SceneObject>)
            return FieldKind::ObjectRef;
        else if constexpr (std::is_base_of_v<Component, X>)
            return FieldKind::ComponentRef;
        else if constexpr (IsAssetType<X>)
            return FieldKind::AssetRef;
        else
            static_assert(sizeof(X) == 0, "a reference field holds a scene object, a component or an asset");
    } else {
        static_assert(sizeof(E) == 0, "this type cannot be a serialized field");
    }
    return FieldKind::Int;
}

// The value has to hold the alternative that belongs to E, or std::get throws
// std::bad_variant_access. A float field needs a double, so a whole number held as int64_t must be
// converted before it gets here.
template <typename E>
E FromFieldValue(const FieldValue& v) {
    // The integer cast further down has no range check: 300 stored into a uint8_t becomes 44.
    if constexpr (std::is_same_v<E, bool>)
        return std::get<bool>(v);
    else if constexpr (std::is_enum_v<E> || std::is_integral_v<E>)
        return static_cast<E>(std::get<int64_t>(v));
    else if constexpr (std::is_floating_point_v<E>)
        return static_cast<E>(std::get<double>(v));
    else if constexpr (PointerOf<E>::value) {
        using X = typename PointerOf<E>::Pointee;
        if (std::holds_alternative<std::monostate>(v)) return nullptr;
        // An object of an unrelated type gives null here, not an error.
        return std::dynamic_pointer_cast<X>(std::get<std::shared_ptr<Object>>(v));
    } else {
        return std::get<E>(v);
    }
}

}  // namespace Detail

// The serialized fields of a component or record type T, as its DescribeFields lists them:
//   fields.Field("Speed", &Mover::Speed)             a member (of T or of a base of T)
//   fields.Field("color", &Graphic::SetColor)        a setter taking the value
// A member may be a value, a reference to a scene object or component of the same document, an
// asset reference (sprite, texture, audio clip, text asset, prefab), a nested record, or a list of
// any of these.
template <typename T>
class FieldTable {
public:
    // Keeps a reference to the vector and appends to it, so the vector must outlive the table.
    explicit FieldTable(std::vector<FieldInfo>& fields) : m_Fields(fields) {}

    template <typename C, typename V>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<V>) FieldTable& Field(std::string name,
                                                                                  V C::*member) {
        using E = typename Detail::ListOf<V>::Element;
        // Records are filled where they lie, not passed as values, so they need a member pointer;
        // through a setter they would not compile, as FieldValue has no alternative for them.
        if constexpr (SerializedRecord<E>) {
            AddRecord<V>(std::move(name), member);
        } else {
            AddValue<V>(std::move(name), [member](T& owner, V&& value) { owner.*member = std::move(value); });
        }
        return *this;
    }

    template <typename C, typename A>
    requires std::is_base_of_v<C, T> FieldTable& Field(std::string name, void (C::*setter)(A)) {
        using V = std::decay_t<A>;
        AddValue<V>(std::move(name), [setter](T& owner, V&& value) { (owner.*setter)(std::move(value)); });
        return *this;
    }

    // The owner pointer that the field functions expect for an object of T.
    static T* Owner(void* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            // Goes back through Object* because the void* was made from one; casting straight to
            // T* would give a wrong address wherever Object is not at the start of T.
            return static_cast<T*>(static_cast<Object*>(owner));
        } else {
            return static_cast<T*>(owner);
        }
    }

private:
    template <typename V>
    static FieldInfo Describe(std::string name) {
        using E = typename Detail::ListOf<V>::Element;
        static_assert(!Detail::ListOf<E>::value, "lists of lists cannot be serialized");
        FieldInfo f;
        f.name = std::move(name);
        f.isList = Detail::ListOf<V>::value;
        f.kind = Detail::KindOf<E>();
        if constexpr (Detail::PointerOf<E>::value) {
            using X = typename Detail::PointerOf<E>::Pointee;
            f.elementTypeName = Detail::TypeNameOf(typeid(X));
            if constexpr (Detail::IsAssetType<X>) f.assetKind = AssetKindOf<X>();
            if constexpr (std::is_base_of_v<Component, X>)
                f.pick = [](const SceneObject& o) -> std::shared_ptr<Component> {
                    return o.GetComponent<X>();
                };
        } else if constexpr (SerializedRecord<E>) {
            f.elementTypeName = Detail::TypeNameOf(typeid(E));
        }
        return f;
    }

    template <typename V, typename Store>
    void AddValue(std::string name, Store store) {
        using E = typename Detail::ListOf<V>::Element;
        FieldInfo f = Describe<V>(std::move(name));
        // A list is rebuilt whole and handed over in one call, so its setter runs once, and a
        // count of 0 stores an empty list. Otherwise only values[0] is read, so the caller must
        // pass at least one value.
        f.assign = [store](void* owner, const FieldValue* values, size_t count) {
            T& t = *Owner(owner);
            if constexpr (Detail::ListOf<V>::value) {
                V list;
                list.reserve(count);
                for (size_t i = 0; i < count; ++i)
                    list.push_back(Detail::FromFieldValue<E>(values[i]));
                store(t, std::move(list));
            } else {
                store(t, Detail::FromFieldValue<E>(values[0]));
            }
        };
        m_Fields.push_back(std::move(f));
    }

    template <typename V, typename C>
    void AddRecord(std::string name, V C::*member) {
        using E = typename Detail::ListOf<V>::Element;
        FieldInfo f = Describe<V>(std::move(name));
        f.recordFields = []() -> const std::vector<FieldInfo>& {
            // Built on the first call, not while the outer table is filled, so a record that holds
            // a list of its own type does not recurse without end.
            static const std::vector<FieldInfo> fields = [] {
                std::vector<FieldInfo> out;
                FieldTable<E> table(out);
                E::DescribeFields(table);
                return out;
            }();
            return fields;
        };
        f.record = [member](void* owner, size_t index, size_t count) -> void* {
            auto& m = Owner(owner)->*member;
            if constexpr (Detail::ListOf<V>::value) {
                // A resize may move the elements, so ask for every index of one list with the same
                // count, and keep the index below it. Elements that stay keep their old contents:
                // a list of 3 asked for with a count of 2 loses only its last.
                if (m.size() != count) m.resize(count);
                return static_cast<void*>(&m[index]);
            } else {
                return static_cast<void*>(&m);
            }
        };
        f.afterRead = [](void* record) {
            // For a record without this member the function does nothing, so a caller can run it
            // on any record.
            if constexpr (requires(E & e) { e.OnAfterDeserialize(); })
                static_cast<E*>(record)->OnAfterDeserialize();
        };
        m_Fields.push_back(std::move(f));
    }

    std::vector<FieldInfo>& m_Fields;
};

}  // namespace Engine
