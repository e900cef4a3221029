#include "framework/data/JsonReader.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "framework/data/Tree.h"
#include "framework/data/ValueList.h"

namespace Tarsil::Data {

namespace {

using json = nlohmann::json;

// Trees are freed recursively; a hostile text of endless brackets must not exhaust the stack.
constexpr size_t MaxDepth = 512;

class TreeBuilder {
public:
    Value root;
    std::string error;

    bool null() { return Put(Value()); }
    bool boolean(bool v) { return Put(Value(v)); }
    bool number_integer(json::number_integer_t v) { return Put(Value(static_cast<int64_t>(v))); }
    bool number_unsigned(json::number_unsigned_t v) {
        if (v <= static_cast<uint64_t>(INT64_MAX)) return Put(Value(static_cast<int64_t>(v)));
        return Put(Value(static_cast<uint64_t>(v)));
    }
    bool number_float(json::number_float_t v, const json::string_t&) { return Put(Value(static_cast<double>(v))); }
    bool string(json::string_t& v) { return Put(Value(std::move(v))); }
    bool binary(json::binary_t&) { return false; }

    bool start_object(std::size_t) {
        if (TooDeep()) return false;
        auto tree = std::make_shared<Tree>();
        Frame f{tree, nullptr, {}};
        if (!Put(Value(tree))) return false;
        m_Stack.push_back(std::move(f));
        return true;
    }
    bool key(json::string_t& k) {
        m_Stack.back().key = std::move(k);
        return true;
    }
    bool end_object() {
        m_Stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        if (TooDeep()) return false;
        auto list = std::make_shared<ValueList>();
        Frame f{nullptr, list, {}};
        if (!Put(Value(list))) return false;
        m_Stack.push_back(std::move(f));
        return true;
    }
    bool end_array() {
        m_Stack.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

private:
    bool TooDeep() {
        if (m_Stack.size() < MaxDepth) return false;
        error = "JSON nested deeper than " + std::to_string(MaxDepth) + " levels";
        return true;
    }

    struct Frame {
        TreePtr tree;
        ValueListPtr list;
        std::string key;
    };

    bool Put(Value v) {
        if (m_Stack.empty()) {
            root = std::move(v);
            return true;
        }
        Frame& top = m_Stack.back();
        if (top.list) top.list->Add(std::move(v));
        else top.tree->Set(std::move(top.key), std::move(v));
        return true;
    }

    std::vector<Frame> m_Stack;
};

}  // namespace

Value JsonReader::Parse(std::string_view text, std::string* error) {
    TreeBuilder builder;
    const bool ok = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, false);
    if (!ok) {
        if (error) *error = builder.error.empty() ? "invalid JSON" : builder.error;
        return Value();
    }
    return std::move(builder.root);
}

}  // namespace Tarsil::Data
