/*
 * Turns JSON text into a flat, checked list of nodes and builds live scene objects from it on
 * demand. Parse refuses text that nests too deeply, then has DocumentReader go over the tree
 * twice: CollectNode fills m_Nodes and the path table, and ReadComponents prepares the fields,
 * with references kept as indices into m_Nodes. Build creates objects in that same index order, so
 * an index picks the right object; Bind then writes the prepared values through the registered
 * accessors, and OnCreate comes last. A parsed document is not changed by Build, so one can serve
 * many builds.
 */
#include "engine/assets/PrefabDocument.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/PrefabLoadError.h"
#include "engine/core/Runtime.h"

namespace Engine {

using json = nlohmann::json;

namespace {

// The phrases complete "expected ..." and "expected a list of ..." in the reader's messages, so a
// new kind needs wording that reads on from there.
const char* KindName(FieldKind k) {
    switch (k) {
        case FieldKind::Bool:
            return "true or false";
        case FieldKind::Int:
            return "a whole number";
        case FieldKind::Float:
        case FieldKind::Double:
            return "a number";
        case FieldKind::String:
            return "a text";
        case FieldKind::Vector2:
            return "[x, y]";
        case FieldKind::Vector3:
            return "[x, y, z]";
        case FieldKind::Color:
            return "[r, g, b], [r, g, b, a] or \"#RRGGBB\", \"#RRGGBBAA\"";
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return "a path in the document or null";
        case FieldKind::AssetRef:
            return "an asset name or null";
        case FieldKind::Record:
            return "an object of fields";
    }
    return "?";
}

// Fills the gap in "no sprite "icon" in ..."; Any has no noun of its own and falls through to the
// general "asset".
const char* AssetKindName(AssetKind k) {
    switch (k) {
        case AssetKind::Prefab:
            return "prefab";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::Texture:
            return "texture";
        case AssetKind::AudioClip:
            return "audio clip";
        case AssetKind::Text:
            return "text asset";
        case AssetKind::Any:
            break;
    }
    return "asset";
}

// The length must match exactly. On false, out may be partly written: [1, "a"] stores 1 and then
// fails, so callers drop the array.
bool ReadNumbers(const json& v, size_t n, float* out) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

// Leaves c untouched on failure. Both forms without an alpha give an opaque color, because the
// fourth channel starts at 1.
bool ReadColor(const json& v, Color& c) {
    if (v.is_array()) {
        float f[4] = {0, 0, 0, 1};
        if (v.size() == 3 && ReadNumbers(v, 3, f)) {
            c = {f[0], f[1], f[2], 1};
            return true;
        }
        if (v.size() == 4 && ReadNumbers(v, 4, f)) {
            c = {f[0], f[1], f[2], f[3]};
            return true;
        }
        return false;
    }
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    float ch[4] = {0, 0, 0, 1};
    // Takes two digits per channel after the '#'. "#FF8000" has size 7, so i runs 0 to 2 and reads
    // FF, 80 and 00, giving 1, 128/255 and 0; a size of 9 adds i = 3 for the alpha.
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const std::string pair = s.substr(1 + i * 2, 2);
        // Checked before std::stoi, which would accept a sign or leading blank such as "+F" and
        // throw its own exception on other text.
        if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        ch[i] = static_cast<float>(std::stoi(pair, nullptr, 16)) / 255.0f;
    }
    c = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// Searches from the back, so of two fields with one name the later entry wins. The pointer leads
// into the given vector and is kept in PreparedField::info, so that vector has to outlive the
// document.
const FieldInfo* FindIn(const std::vector<FieldInfo>& fields, const std::string& name) {
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// Whether the JSON text nests lists and objects deeper than the limit, by one pass over its
// brackets outside strings: a document is refused before it is parsed or walked, so that neither
// the walk's recursion nor the objects' paths (each as long as its depth) can grow past it.
bool NestsDeeperThan(std::string_view text, size_t limit) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets after it stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // A depth equal to the limit still passes: with a limit of 512, the 513th open bracket
            // is the one refused.
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test keeps a stray closing bracket from wrapping the unsigned count;
            // such text is left for the parser to reject.
            --depth;
        }
    }
    return false;
}

}  // namespace

// Reads a document in two passes: the objects and their paths first, so that references can be
// checked, then every component and field.
struct DocumentReader {
    PrefabDocument& doc;
    // May be null; then a document loads as long as its asset references are null.
    AssetSource* source;
    // Runs parallel to doc.m_Nodes and points into the JSON value that Parse holds, so that value
    // must live through both passes.
    std::vector<const json*> nodeJson;
    std::unordered_map<std::string, int> byPath;  // -2: more than one object has the path

    // Callers dereference iterators and pointers right after a failed check would have called
    // this, so it must throw and not return.
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw PrefabLoadError(doc.m_DocumentName, where, problem);
    }

    // Carries two paths: path starts at the root's name and serves messages, relative is the form
    // references use. For a root "Panel" with "Visuals" and its child "Header", the message path
    // is "Panel/Visuals/Header" in both kinds of document, while the reference key is
    // "Visuals/Header" in a prefab and "Panel/Visuals/Header" in a scene.
    void CollectNode(const json& j, int parent, const std::string& path, const std::string& relative) {
        if (!j.is_object()) Fail(path.empty() ? "(root)" : path, "a scene object is a JSON object");
        auto name = j.find("name");
        if (name == j.end() || !name->is_string())
            Fail(path.empty() ? "(root)" : path + "/?", "a scene object needs a \"name\" text");
        PrefabDocument::Node node;
        node.name = name->get<std::string>();
        node.parent = parent;
        node.path = path.empty() ? node.name : path + "/" + node.name;
        // Unknown keys are refused, so a misspelt "childern" is reported instead of quietly losing
        // a subtree.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key != "name" && key != "active" && key != "transform" && key != "components" &&
                key != "children")
                Fail(node.path, "unknown key \"" + key + "\" of a scene object");
        }
        if (auto a = j.find("active"); a != j.end()) {
            if (!a->is_boolean()) Fail(node.path, "\"active\" is true or false");
            node.active = a->get<bool>();
        }
        // Taken before the node is pushed and before its children are read, so a parent's index is
        // lower than its children's; Build relies on this.
        const int index = static_cast<int>(doc.m_Nodes.size());
        std::string rel;
        if (doc.m_Kind == PrefabDocument::Kind::Prefab && parent < 0)
            rel = ".";
        else
            rel = relative.empty() || relative == "." ? node.name : relative + "/" + node.name;
        // Two siblings with the same name are allowed. The entry turns to -2, and Target fails
        // just when a reference uses that path.
        auto [at, added] = byPath.emplace(rel, index);
        if (!added) at->second = -2;
        // Copied before the move below empties node. A reference into m_Nodes would not do either,
        // since the recursion grows the vector.
        const std::string childPath = node.path;
        doc.m_Nodes.push_back(std::move(node));
        nodeJson.push_back(&j);
        // An explicit null fails here, unlike a null "transform" or "components", which count as
        // left out.
        if (auto c = j.find("children"); c != j.end()) {
            if (!c->is_array()) Fail(childPath, "\"children\" is a list of scene objects");
            for (const auto& child : *c)
                CollectNode(child, index, childPath, rel);
        }
    }

    // Gives the index in m_Nodes for an exact path. It needs the finished path table, so it may be
    // called only in the second pass.
    int Target(const std::string& path, const std::string& where) const {
        auto it = byPath.find(path);
        if (it == byPath.end()) Fail(where, "no object at path \"" + path + "\"");
        if (it->second < 0) Fail(where, "more than one object has the path \"" + path + "\"");
        return it->second;
    }

    // Reads one element. Plain values and assets come back as the result; for a reference the
    // result is empty and target holds the object's index, or -1 for null.
    FieldValue Scalar(const FieldInfo& f, const json& v, const std::string& where, int& target) {
        auto wrong = [&]() {
            Fail(where, std::string("expected ") + KindName(f.kind) + ", found " + v.dump());
        };
        target = -1;
        switch (f.kind) {
            case FieldKind::Bool:
                if (!v.is_boolean()) wrong();
                return v.get<bool>();
            case FieldKind::Int:
                // A number written with a fraction is refused even when it is whole: 3 passes, 3.0
                // does not.
                if (!v.is_number_integer()) wrong();
                return v.get<int64_t>();
            case FieldKind::Float:
            case FieldKind::Double:
                // Whole numbers are accepted too, so 2 reads as 2.0.
                if (!v.is_number()) wrong();
                return v.get<double>();
            case FieldKind::String:
                if (!v.is_string()) wrong();
                return v.get<std::string>();
            case FieldKind::Vector2: {
                float n[2];
                if (!ReadNumbers(v, 2, n)) wrong();
                return Vector2(n[0], n[1]);
            }
            case FieldKind::Vector3: {
                float n[3];
                if (!ReadNumbers(v, 3, n)) wrong();
                return Vector3(n[0], n[1], n[2]);
            }
            case FieldKind::Color: {
                Color c;
                if (!ReadColor(v, c)) wrong();
                return c;
            }
            case FieldKind::ObjectRef:
            case FieldKind::ComponentRef:
                if (v.is_null()) return std::monostate{};
                if (!v.is_string()) wrong();
                // The index stands in for the object, which does not exist until Build; Bind
                // replaces it with the object of that particular build.
                target = Target(v.get<std::string>(), where);
                return std::monostate{};
            case FieldKind::AssetRef: {
                if (v.is_null()) return std::monostate{};
                if (!v.is_string()) wrong();
                const std::string name = v.get<std::string>();
                if (!source)
                    Fail(where, "asset \"" + name + "\" cannot be looked up: the document has no source");
                // The asset is loaded while parsing, and the prepared value's shared pointer keeps
                // it alive as long as the document. With the built-in source this can parse a
                // further prefab before returning.
                auto asset = source->LoadAssetObject(name, f.assetKind);
                if (!asset)
                    Fail(where, fmt::format("no {} \"{}\" in {}", AssetKindName(f.assetKind), name,
                                            source->SourceName()));
                return asset;
            }
            // Field handles records itself and does not pass them here; one that did arrive would
            // end in the failure below.
            case FieldKind::Record:
                break;
        }
        Fail(where, std::string("expected ") + KindName(f.kind) + ", found " + v.dump());
    }

    // Prepares one field. Scalars and references add to values and targets in step, one entry per
    // element, while records add to records, so a field that is not a list ends up with exactly
    // one element.
    PrefabDocument::PreparedField Field(const FieldInfo& f, const json& v, const std::string& where) {
        PrefabDocument::PreparedField pf;
        pf.info = &f;
        pf.where = where;
        auto one = [&](const json& e, const std::string& at) {
            if (f.kind == FieldKind::Record) {
                if (!e.is_object())
                    Fail(at, std::string("expected ") + KindName(f.kind) + ", found " + e.dump());
                // Nested records recurse through Fields and back into Field, with the path growing
                // along, as in "Panel:Type.items[2].color".
                pf.records.push_back(Fields(f.recordFields(), e, at));
                return;
            }
            int target = -1;
            pf.values.push_back(Scalar(f, e, at, target));
            pf.targets.push_back(target);
        };
        if (f.isList) {
            // A null list is prepared without elements, and Bind then writes an empty list.
            // Leaving the field out prepares nothing, so the component keeps its own value.
            if (v.is_null()) return pf;
            if (!v.is_array()) Fail(where, std::string("expected a list of ") + KindName(f.kind));
            for (size_t i = 0; i < v.size(); ++i)
                one(v[i], fmt::format("{}[{}]", where, i));
        } else {
            one(v, where);
        }
        return pf;
    }

    std::vector<PrefabDocument::PreparedField> Fields(const std::vector<FieldInfo>& known, const json& fields,
                                                      const std::string& where) {
        std::vector<PrefabDocument::PreparedField> out;
        // nlohmann::json keeps members sorted by key, so fields are prepared and later bound in
        // name order, not in the order written.
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const FieldInfo* f = FindIn(known, it.key());
            if (!f) Fail(where + "." + it.key(), "unknown field");
            out.push_back(Field(*f, it.value(), where + "." + it.key()));
        }
        return out;
    }

    // Works like Fields but looks names up through the registry for the component's type. Missing
    // or null "fields" gives an empty list, so Bind has nothing to change.
    std::vector<PrefabDocument::PreparedField> ComponentFields(const ComponentType& type, const json& j,
                                                               const std::string& where) {
        std::vector<PrefabDocument::PreparedField> out;
        auto fields = j.find("fields");
        if (fields == j.end() || fields->is_null()) return out;
        if (!fields->is_object()) Fail(where, "\"fields\" is an object of field values");
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            const FieldInfo* f = ComponentRegistry::FindField(type, it.key());
            if (!f) Fail(where + "." + it.key(), "unknown field of " + type.name);
            out.push_back(Field(*f, it.value(), where + "." + it.key()));
        }
        return out;
    }

    // The returned reference is stored as a pointer in the document, so a registered type must
    // stay where it is while documents use it.
    const ComponentType& TypeOf(const json& j, const std::string& where) const {
        auto t = j.find("type");
        if (t == j.end() || !t->is_string()) Fail(where, "a component needs a \"type\" text");
        const ComponentType* type = ComponentRegistry::Find(t->get<std::string>());
        if (!type) Fail(where, "unknown component type \"" + t->get<std::string>() + "\"");
        return *type;
    }

    // Holding a reference into m_Nodes is sound here because this pass adds no nodes.
    void ReadComponents(size_t index) {
        auto& node = doc.m_Nodes[index];
        const json& j = *nodeJson[index];
        // When left out or null, transformType stays null, which tells Build to use
        // SceneObject::Create.
        if (auto t = j.find("transform"); t != j.end() && !t->is_null()) {
            if (!t->is_object()) Fail(node.path, "\"transform\" is an object");
            for (auto it = t->begin(); it != t->end(); ++it)
                if (it.key() != "type" && it.key() != "fields")
                    Fail(node.path, "unknown key \"" + it.key() + "\" of a transform");
            // The default applies when "type" is absent, so {"fields": {...}} alone is enough. The
            // check after it covers both a default that is not registered and a named type that is
            // an ordinary component.
            const ComponentType* type = ComponentRegistry::Find("Engine.Transform");
            if (t->contains("type")) type = &TypeOf(*t, node.path + ":transform");
            if (!type || !type->isTransform) Fail(node.path + ":transform", "the type is no transform");
            node.transformType = type;
            node.transformFields = ComponentFields(*type, *t, node.path + ":" + type->name);
        }
        auto comps = j.find("components");
        if (comps == j.end() || comps->is_null()) return;
        if (!comps->is_array()) Fail(node.path, "\"components\" is a list of components");
        for (size_t i = 0; i < comps->size(); ++i) {
            const json& c = (*comps)[i];
            // Messages use the position until the type is known, then switch to the type name:
            // "Panel:components[0]" becomes "Panel:Engine.UI.Image".
            const std::string at = fmt::format("{}:components[{}]", node.path, i);
            if (!c.is_object()) Fail(at, "a component is a JSON object");
            for (auto it = c.begin(); it != c.end(); ++it)
                if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
                    Fail(at, "unknown key \"" + it.key() + "\" of a component");
            const ComponentType& type = TypeOf(c, at);
            const std::string where = node.path + ":" + type.name;
            if (type.isTransform) Fail(where, "a transform goes in the object's \"transform\"");
            // Build calls create without testing it, so a type that has none must be stopped here.
            if (!type.create) Fail(where, "the type is abstract");
            PrefabDocument::PreparedComponent pc;
            pc.type = &type;
            pc.where = where;
            if (auto e = c.find("enabled"); e != c.end()) {
                if (!e->is_boolean()) Fail(where, "\"enabled\" is true or false");
                pc.enabled = e->get<bool>();
            }
            pc.fields = ComponentFields(type, c, where);
            node.components.push_back(std::move(pc));
        }
    }
};

std::shared_ptr<const PrefabDocument> PrefabDocument::Parse(const std::string& documentName,
                                                            std::string_view text, Kind kind,
                                                            AssetSource* source) {
    auto doc = std::make_shared<PrefabDocument>();
    doc->m_DocumentName = documentName;
    doc->m_Kind = kind;
    // Constructed before any check so that failures in the text itself can go through Fail and
    // carry the document name.
    DocumentReader reader{*doc, source, {}, {}};
    if (NestsDeeperThan(text, MAX_NESTING))
        reader.Fail("(document)",
                    "lists and objects nest deeper than " + std::to_string(MAX_NESTING) + " levels");
    // The last argument turns exceptions off: bad text yields a discarded value, which becomes a
    // PrefabLoadError like other failures. j must stay unchanged from here to the end, as nodeJson
    // points into it.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) reader.Fail("(document)", "not a JSON document");
    if (kind == Kind::Prefab) {
        reader.CollectNode(j, -1, "", "");
    } else {
        if (!j.is_object()) reader.Fail("(document)", "a scene is {\"roots\": [scene objects]}");
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "roots") reader.Fail("(document)", "unknown key \"" + it.key() + "\" of a scene");
        // A scene with no "roots", or a null one, is valid and gives a document without objects.
        auto roots = j.find("roots");
        if (roots != j.end() && !roots->is_null()) {
            if (!roots->is_array()) reader.Fail("(document)", "\"roots\" is a list of scene objects");
            for (const auto& r : *roots)
                reader.CollectNode(r, -1, "", "");
        }
    }
    // Starts after the whole tree is collected, so a reference may name an object that comes later
    // in the document or under another root.
    for (size_t i = 0; i < doc->m_Nodes.size(); ++i)
        reader.ReadComponents(i);
    return doc;
}

// Returns a static empty string for a scene without objects, so the reference stays valid in that
// case too.
const std::string& PrefabDocument::rootName() const {
    static const std::string none;
    return m_Nodes.empty() ? none : m_Nodes.front().name;
}

// Writes prepared fields into owner, which is an object's Object part at the top level and the
// pointer given by record for nested records. References are looked up in objects, the list of the
// current build.
void PrefabDocument::Bind(void* owner, const std::vector<PreparedField>& fields,
                          const std::vector<std::shared_ptr<SceneObject>>& objects) const {
    std::vector<FieldValue> refs;
    for (const auto& pf : fields) {
        const FieldInfo& f = *pf.info;
        switch (f.kind) {
            case FieldKind::Record: {
                const size_t n = pf.records.size();
                // Happens for lists alone, as a single record has one entry. There is no element
                // to fill, so record is told of a count of 0 and its result is ignored.
                if (n == 0) {
                    f.record(owner, 0, 0);
                    break;
                }
                // The full count goes along with each index. afterRead follows the recursive Bind,
                // so it sees the record with its fields, and any records inside it, already
                // written.
                for (size_t i = 0; i < n; ++i) {
                    void* record = f.record(owner, i, n);
                    Bind(record, pf.records[i], objects);
                    f.afterRead(record);
                }
                break;
            }
            case FieldKind::ObjectRef:
            case FieldKind::ComponentRef:
                refs.assign(pf.targets.size(), std::monostate{});
                for (size_t i = 0; i < pf.targets.size(); ++i) {
                    const int t = pf.targets[i];
                    // Null references keep their empty slot, so positions hold: targets 3, -1, 5
                    // give object 3, nothing, object 5.
                    if (t < 0) continue;
                    if (f.kind == FieldKind::ObjectRef) {
                        refs[i] = std::static_pointer_cast<Object>(objects[t]);
                        continue;
                    }
                    // Works because Build attaches the components of the whole document before it
                    // binds any field.
                    auto c = f.pick(*objects[t]);
                    if (!c)
                        throw PrefabLoadError(
                            m_DocumentName, f.isList ? fmt::format("{}[{}]", pf.where, i) : pf.where,
                            "the object at \"" + m_Nodes[t].path + "\" has no " + f.elementTypeName);
                    refs[i] = std::static_pointer_cast<Object>(c);
                }
                // An empty list is still assigned, so that it replaces what the component had.
                if (f.isList || !refs.empty()) f.assign(owner, refs.data(), refs.size());
                break;
            default:
                // The values come straight from the document, so its instances refer to the same
                // asset objects.
                if (f.isList || !pf.values.empty()) f.assign(owner, pf.values.data(), pf.values.size());
                break;
        }
    }
}

// Works in three steps that must keep their order: create objects with their components, bind the
// fields, run OnCreate. An exception in the first two destroys the roots made so far and is passed
// on.
std::vector<std::shared_ptr<SceneObject>> PrefabDocument::Build(const std::shared_ptr<Transform>& parent,
                                                                const std::string& rootNameSuffix) const {
    std::vector<std::shared_ptr<SceneObject>> objects(m_Nodes.size());
    std::vector<std::vector<std::shared_ptr<Component>>> components(m_Nodes.size());
    std::vector<std::shared_ptr<SceneObject>> roots;
    try {
        for (size_t i = 0; i < m_Nodes.size(); ++i) {
            const Node& n = m_Nodes[i];
            // The parent has the lower index, so its object is already in the list.
            const auto& parentTransform = n.parent < 0 ? parent : objects[n.parent]->transform();
            // Just the first node gets the suffix: "Panel" becomes "Panel(Clone)", while its
            // children and any further roots keep their names.
            const std::string name = i == 0 ? n.name + rootNameSuffix : n.name;
            auto o = n.transformType ? n.transformType->createObject(name, parentTransform)
                                     : SceneObject::Create(name, parentTransform);
            o->SetActive(n.active);
            // Recorded before its components are created, so the catch block finds this root if
            // one of them throws.
            if (n.parent < 0) roots.push_back(o);
            for (const auto& pc : n.components) {
                auto c = pc.type->create();
                c->SetEnabled(pc.enabled);
                // OnCreate has to wait for the last loop, because the fields are not bound yet.
                o->AttachWithoutCreate(c);
                // Same order as n.components, so index k below pairs a component with its prepared
                // fields.
                components[i].push_back(std::move(c));
            }
            objects[i] = std::move(o);
        }
        // A second loop, because a field may refer to an object or component that comes later in
        // the document.
        for (size_t i = 0; i < m_Nodes.size(); ++i) {
            const Node& n = m_Nodes[i];
            // The cast to Object* comes before the implicit one to void*, since the Object part
            // may lie at another address than the derived object.
            if (!n.transformFields.empty())
                Bind(static_cast<Object*>(objects[i]->transform().get()), n.transformFields, objects);
            for (size_t k = 0; k < n.components.size(); ++k)
                Bind(static_cast<Object*>(components[i][k].get()), n.components[k].fields, objects);
        }
    } catch (...) {
        for (auto& r : roots)
            Runtime::DestroyImmediate(r);
        throw;
    }
    // Outside the try block, so trouble in an OnCreate does not tear down the finished objects.
    for (size_t i = 0; i < m_Nodes.size(); ++i) {
        for (auto& c : components[i]) {
            // An earlier OnCreate may have destroyed this component; the list's shared pointer
            // keeps it in memory, so the test itself is valid.
            if (c->IsDestroyed()) continue;
            Runtime::Guarded(("[Engine] OnCreate on '" + objects[i]->name() + "'").c_str(),
                             [&] { c->OnCreate(); });
        }
    }
    return roots;
}

}  // namespace Engine
