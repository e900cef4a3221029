#include "framework/data/JsonReader.h"

#include <simdjson.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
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
    bool number_float(json::number_float_t v, const json::string_t&) {
        return Put(Value(static_cast<double>(v)));
    }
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
        if (top.list)
            top.list->Add(std::move(v));
        else
            top.tree->Set(std::move(top.key), std::move(v));
        return true;
    }

    std::vector<Frame> m_Stack;
};

// Length of the well-formed UTF-8 sequence at s[i], or 0 when the byte there starts none.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    auto in = [&](size_t k, unsigned lo, unsigned hi) {
        if (i + k >= s.size()) return false;
        const auto c = static_cast<unsigned char>(s[i + k]);
        return c >= lo && c <= hi;
    };
    auto cont = [&](size_t k) { return in(k, 0x80, 0xBF); };
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return cont(1) ? 2 : 0;
    if (b == 0xE0) return in(1, 0xA0, 0xBF) && cont(2) ? 3 : 0;
    if (b == 0xED) return in(1, 0x80, 0x9F) && cont(2) ? 3 : 0;  // no surrogates
    if (b >= 0xE1 && b <= 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (b == 0xF0) return in(1, 0x90, 0xBF) && cont(2) && cont(3) ? 4 : 0;
    if (b >= 0xF1 && b <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (b == 0xF4) return in(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

// Length of the ill-formed run at s[i] that reads as one U+FFFD: the lead byte with the
// continuation bytes that still fit it (the "maximal subpart" of Unicode's practice).
size_t IllFormedLength(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    auto in = [&](size_t k, unsigned lo, unsigned hi) {
        if (i + k >= s.size()) return false;
        const auto c = static_cast<unsigned char>(s[i + k]);
        return c >= lo && c <= hi;
    };
    unsigned lo = 0x80, hi = 0xBF;
    size_t length = 0;
    if (b >= 0xE0 && b <= 0xEF)
        length = 3;
    else if (b >= 0xF0 && b <= 0xF4)
        length = 4;
    else
        return 1;
    if (b == 0xE0)
        lo = 0xA0;
    else if (b == 0xED)
        hi = 0x9F;
    else if (b == 0xF0)
        lo = 0x90;
    else if (b == 0xF4)
        hi = 0x8F;
    if (!in(1, lo, hi)) return 1;
    size_t n = 2;
    while (n < length && in(n, 0x80, 0xBF))
        ++n;
    return n;
}

// Bytes that are not UTF-8 (a server's Latin-1 name, a cut sequence) read as U+FFFD, as decoding
// the bytes to text does, instead of making the whole document unreadable. None when the text is
// well-formed, which is the usual case and costs no copy.
std::optional<std::string> ReplaceIllFormedUtf8(std::string_view text) {
    // The end of the well-formed run from i, eight ASCII bytes at a time where it can.
    auto wellFormedUntil = [text](size_t i) {
        while (i < text.size()) {
            if (i + 8 <= text.size()) {
                uint64_t word;
                std::memcpy(&word, text.data() + i, 8);
                if ((word & 0x8080808080808080ULL) == 0) {
                    i += 8;
                    continue;
                }
            }
            const size_t n = SequenceLength(text, i);
            if (n == 0) break;
            i += n;
        }
        return i;
    };
    size_t i = wellFormedUntil(0);
    if (i == text.size()) return std::nullopt;
    std::string out;
    // Room for a few replacements and for the fast path's read-ahead, so that neither copies it again.
    out.reserve(text.size() + 128);
    size_t start = 0;
    while (i < text.size()) {
        out.append(text.data() + start, i - start);
        out += "\xEF\xBF\xBD";
        i += IllFormedLength(text, i);
        start = i;
        i = wellFormedUntil(i);
    }
    out.append(text.data() + start, i - start);
    return out;
}

}  // namespace

namespace Detail {

// The fast path. simdjson validates the whole text (structure, UTF-8, escapes, numbers) into its
// tape, and JsonTreeBuilder copies the tape into a tree, making each key and value in place. It
// refuses more than the general reader: text after a number or a literal, integers beyond 64 bits,
// numbers beyond double's range, a byte order mark. Those texts go to the general reader, so both
// paths give the same results. Otherwise it reads as that reader does: the same integer or double
// ("-0" is an integer), lists and trees nested deeper than 512 levels refused, ill-formed UTF-8
// repaired the same way, text after a leading list or tree left unread.
class JsonTreeBuilder {
public:
    // False, leaving `out` alone, for lists and trees nested deeper than MaxDepth.
    static bool Build(simdjson::dom::element e, Value& out) {
        try {
            Dispatch(e, 0, [&out](auto&& payload) { out = Value(std::forward<decltype(payload)>(payload)); });
        } catch (const TooDeep&) {
            return false;
        }
        return true;
    }

private:
    struct TooDeep {};

    // Calls put with what the element holds, in the form a Value is made from; `depth` counts the
    // lists and trees around it.
    template <typename Put>
    static void Dispatch(simdjson::dom::element e, size_t depth, Put&& put) {
        using Type = simdjson::dom::element_type;
        switch (e.type()) {
            case Type::OBJECT:
                put(BuildTree(e.get_object().value_unsafe(), depth + 1));
                return;
            case Type::ARRAY:
                put(BuildList(e.get_array().value_unsafe(), depth + 1));
                return;
            case Type::STRING:
                put(e.get_string().value_unsafe());
                return;
            case Type::INT64:
                put(e.get_int64().value_unsafe());
                return;
            case Type::UINT64: {
                const uint64_t v = e.get_uint64().value_unsafe();
                if (v <= static_cast<uint64_t>(INT64_MAX))
                    put(static_cast<int64_t>(v));
                else
                    put(v);
                return;
            }
            case Type::DOUBLE:
                put(e.get_double().value_unsafe());
                return;
            case Type::BOOL:
                put(e.get_bool().value_unsafe());
                return;
            case Type::NULL_VALUE:
                put(nullptr);
                return;
        }
    }

    [[gnu::flatten]] static TreePtr BuildTree(simdjson::dom::object object, size_t depth) {
        if (depth > MaxDepth) throw TooDeep();
        auto tree = std::allocate_shared<Tree>(NodeAllocator<Tree>());
        tree->m_Entries.reserve(object.size());
        for (const simdjson::dom::key_value_pair field : object) {
            Dispatch(field.value, depth, [&](auto&& payload) {
                tree->AppendUnchecked(field.key, std::forward<decltype(payload)>(payload));
            });
        }
        tree->FinishAppending();
        return tree;
    }

    [[gnu::flatten]] static ValueListPtr BuildList(simdjson::dom::array array, size_t depth) {
        if (depth > MaxDepth) throw TooDeep();
        auto list = std::allocate_shared<ValueList>(NodeAllocator<ValueList>());
        auto& items = list->m_Items;
        items.reserve(array.size());
        for (const simdjson::dom::element item : array)
            Dispatch(item, depth,
                     [&](auto&& payload) { items.emplace_back(std::forward<decltype(payload)>(payload)); });
        return list;
    }
};

}  // namespace Detail

namespace {

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The length of the list or tree that opens the text, found by its brackets outside texts; 0 when
// the text opens with anything else or never closes it. Whatever follows it is not read.
size_t FirstContainerLength(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsJsonSpace(text[i]))
        ++i;
    if (i == text.size() || (text[i] != '{' && text[i] != '[')) return 0;
    size_t depth = 0;
    bool inText = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return 0;
}

bool ParseWith(simdjson::dom::parser& parser, std::string_view text, size_t room, Value& out) {
    // A deciphered answer ends in pad bytes (NULs, or the count of bytes added), which simdjson
    // refuses as trailing content. No value ends in a control character or a space, so such bytes at
    // the end are trailing text that neither reader interprets: simdjson reads the text without them,
    // at the first try, and they stay in the allocation as room.
    const size_t full = text.size();
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20)
        text.remove_suffix(1);
    room += full - text.size();
    simdjson::dom::element root;
    // simdjson reads past a text's end, so it parses a padded copy unless the caller's allocation
    // has that room after the text: the text may end on the last byte of its allocation.
    const bool padded = room >= simdjson::SIMDJSON_PADDING;
    auto error = parser.parse(text.data(), text.size(), !padded).get(root);
    std::optional<std::string> replaced;
    if (error == simdjson::UTF8_ERROR) {
        // The general reader reads the repaired bytes; so does this one.
        replaced = ReplaceIllFormedUtf8(text);
        if (!replaced) return false;
        // simdjson reads up to SIMDJSON_PADDING bytes past the end; with that room it needs no copy.
        replaced->reserve(replaced->size() + simdjson::SIMDJSON_PADDING);
        text = *replaced;
        error = parser.parse(text.data(), text.size(), false).get(root);
    }
    if (error) {
        // Perhaps text after the first value, which the general reader leaves unread: read the
        // first value alone when it is a list or a tree.
        const size_t length = FirstContainerLength(text);
        if (length == 0 || length == text.size()) return false;
        error = parser.parse(text.data(), length, !replaced && !padded).get(root);
    }
    if (error) return false;
    return Detail::JsonTreeBuilder::Build(root, out);
}

simdjson::dom::parser MakeParser(size_t capacity) {
    simdjson::dom::parser parser;
    // simdjson counts a value inside the innermost list as a level of its own; the builder holds
    // empty lists and trees to MaxDepth. Should this fail for want of memory, the parser allocates
    // again when it parses, or fails and leaves the text to the general reader.
    const simdjson::error_code error = parser.allocate(capacity, MaxDepth + 1);
    static_cast<void>(error);
    return parser;
}

// A parser keeps buffers of some 15 times the largest text it read; each thread keeps one for
// texts of ordinary size, a larger text gets its own.
constexpr size_t ReusedParserLimit = size_t{1} << 20;

}  // namespace

namespace Detail {

bool ParseJsonFast(std::string_view text, Value& out, size_t room) {
    if (text.size() > ReusedParserLimit) {
        simdjson::dom::parser parser = MakeParser(text.size());
        return ParseWith(parser, text, room, out);
    }
    thread_local simdjson::dom::parser parser = MakeParser(4096);
    return ParseWith(parser, text, room, out);
}

Value ParseJsonGeneral(std::string_view original, std::string* error) {
    const std::optional<std::string> replaced = ReplaceIllFormedUtf8(original);
    const std::string_view text = replaced ? std::string_view(*replaced) : original;
    TreeBuilder builder;
    const bool ok = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, false);
    if (!ok) {
        if (error) *error = builder.error.empty() ? "invalid JSON" : builder.error;
        return Value();
    }
    return std::move(builder.root);
}

}  // namespace Detail

Value JsonReader::Parse(std::string_view text, std::string* error) {
    Value v;
    if (Detail::ParseJsonFast(text, v)) return v;
    return Detail::ParseJsonGeneral(text, error);
}

Value JsonReader::Parse(const std::string& text, std::string* error) {
    Value v;
    // The string's spare capacity is allocated memory past the text: room for simdjson to read.
    if (Detail::ParseJsonFast(text, v, text.capacity() - text.size())) return v;
    return Detail::ParseJsonGeneral(text, error);
}

}  // namespace Tarsil::Data
