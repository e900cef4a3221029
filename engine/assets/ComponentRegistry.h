#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

// A component class as documents name it: how to make one and which fields documents may set.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    // The registered base whose fields this type has too.
    std::optional<std::type_index> base;
    bool isTransform = false;
    // Makes a component (none for abstract types and transforms).
    std::function<std::shared_ptr<Component>()> create;
    // Transforms: makes a scene object that has this kind of transform.
    std::function<std::shared_ptr<SceneObject>(const std::string& name,
                                               const std::shared_ptr<Transform>& parent)>
        createObject;
    // The fields the type itself declares (its base's are not among them).
    std::function<const std::vector<FieldInfo>&()> ownFields;
};

// Every component class that documents may hold registers its type name and its fields once:
//   const bool registered = Engine::ComponentRegistry::Register<Mover>("Game.Mover");
// uses the class's static DescribeFields(Engine::FieldTable<Mover>&) when it declares one; a class
// whose base has serialized fields names that base, Register<Mover, Walker>, and the base is
// registered too (abstract bases included). Names are unique; registration is not thread-safe and
// belongs to static initialisation or the main thread.
class ComponentRegistry {
public:
    template <typename T, typename Base = void>
    static bool Register(const std::string& name) {
        return Register<T, Base>(name, [](FieldTable<T>& fields) {
            if constexpr (requires { T::DescribeFields(fields); }) T::DescribeFields(fields);
        });
    }

    template <typename T, typename Base = void, typename Describe>
    static bool Register(const std::string& name, Describe describe) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentType t;
        t.name = name;
        t.type = typeid(T);
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            t.base = std::type_index(typeid(Base));
        }
        if constexpr (std::is_base_of_v<Transform, T>) {
            t.isTransform = true;
            t.createObject = [](const std::string& n, const std::shared_ptr<Transform>& parent) {
                return SceneObject::CreateWithTransform<T>(n, parent);
            };
        } else if constexpr (!std::is_abstract_v<T>) {
            t.create = [] {
                auto c = Make<T>();
                c->m_Hooks = FrameHook::OverriddenBy<T>();  // as AddComponent knows them
                c->m_FrameCalls = FrameHook::CallsOf<T>();
                return std::static_pointer_cast<Component>(c);
            };
        }
        auto fields = std::make_shared<std::optional<std::vector<FieldInfo>>>();
        t.ownFields = [fields, describe]() -> const std::vector<FieldInfo>& {
            if (!*fields) {
                std::vector<FieldInfo> out;
                FieldTable<T> table(out);
                describe(table);
                *fields = std::move(out);
            }
            return **fields;
        };
        return Add(std::move(t));
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    // Every field of the type, its bases' first; fails when a named base is not registered.
    static const std::vector<const FieldInfo*>& FieldsOf(const ComponentType& type);
    static const FieldInfo* FindField(const ComponentType& type, std::string_view fieldName);
    static std::vector<std::string> Names();

private:
    static bool Add(ComponentType type);
};

}  // namespace Engine
