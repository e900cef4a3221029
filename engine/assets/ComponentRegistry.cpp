/*
 * Holds the table of component types that documents can name, and works out each type's full field
 * list. Lookups go through Ready, which registers the engine's own types first, while Add goes
 * straight to the bare table. Field lists are built on request and cached by the address of the
 * ComponentType, so callers should pass the entry that Find returned, not a copy of it.
 */
#include "engine/assets/ComponentRegistry.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/EngineComponentTypes.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

struct Registry {
    // A map's nodes never move, so the pointers Find hands out, and the cache keys in allFields,
    // stay good as more types are added.
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameOfType;
    std::unordered_map<const ComponentType*, std::vector<const FieldInfo*>> allFields;
};

Registry& R() {
    static Registry r;
    return r;
}

// The engine's own types join on first use, so they are there however the program was linked.
Registry& Ready() {
    static const bool engineTypes = [] {
        EngineComponentTypes::Register();
        return true;
    }();
    (void)engineTypes;
    return R();
}

}  // namespace

bool ComponentRegistry::Add(ComponentType type) {
    // Uses R, not Ready: Ready's static initialiser calls back into Add, and entering it again
    // while it runs would be undefined.
    auto& r = R();
    if (r.byName.count(type.name) || r.nameOfType.count(type.type)) {
        Log::Error("[Engine] component type '" + type.name + "' is registered twice; the first stays");
        return false;
    }
    r.nameOfType.emplace(type.type, type.name);
    std::string name = type.name;
    r.byName.emplace(std::move(name), std::move(type));
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& r = Ready();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    auto& r = Ready();
    auto it = r.nameOfType.find(type);
    return it == r.nameOfType.end() ? nullptr : Find(it->second);
}

const std::vector<const FieldInfo*>& ComponentRegistry::FieldsOf(const ComponentType& type) {
    auto& r = Ready();
    if (auto it = r.allFields.find(&type); it != r.allFields.end()) return it->second;
    std::vector<const FieldInfo*> out;
    if (type.base) {
        const ComponentType* base = Find(*type.base);
        if (!base)
            throw std::logic_error("[Engine] the base of component type '" + type.name +
                                   "' is not registered: " + Detail::TypeNameOf(type.base->name()));
        // The recursion puts inherited fields first: Image gives color and raycastTarget, then
        // sprite and the rest.
        out = FieldsOf(*base);
    }
    for (const auto& f : type.ownFields())
        out.push_back(&f);
    return r.allFields.emplace(&type, std::move(out)).first->second;
}

const FieldInfo* ComponentRegistry::FindField(const ComponentType& type, std::string_view fieldName) {
    const auto& fields = FieldsOf(type);
    // The last declaration wins, so a type may redeclare a field of its base.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if ((*it)->name == fieldName) return *it;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, t] : Ready().byName)
        out.push_back(name);
    return out;
}

}  // namespace Engine
