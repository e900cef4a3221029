/*
 * Holds the JSON reader's two ways through a text against each other: a fast path that may
 * decline, and a general path whose result and error are the standard. Same compares two value
 * trees strictly, and ExpectReadersAgree runs a text through the reader and both paths and reports
 * whether the fast one took it. The tests feed that pair a table of named cases, near misses of
 * one document and a text of over a megabyte. Others check strings with spare capacity, the lookup
 * of keys and the depth limit of 512.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/data/JsonReader.h"
#include "framework/data/Tree.h"
#include "framework/data/ValueList.h"

using namespace Tarsil::Data;

namespace {

// Same type and contents; doubles to the bit, so -0.0 is not 0.0; tree keys in order.
::testing::AssertionResult Same(const Value& a, const Value& b, const std::string& at = "root") {
    // Settling the type first means the TryGet and AsTree calls on b below cannot come back null.
    if (a.Type() != b.Type())
        return ::testing::AssertionFailure()
               << at << ": " << Value::TypeName(a.Type()) << " vs " << Value::TypeName(b.Type());
    // Comparing bits also lets a NaN equal an identical NaN, which the ordinary operator would
    // not.
    if (const auto* x = a.TryGet<double>()) {
        if (std::bit_cast<uint64_t>(*x) != std::bit_cast<uint64_t>(*b.TryGet<double>()))
            return ::testing::AssertionFailure() << at << ": " << *x << " vs " << *b.TryGet<double>();
    } else if (a.IsTree()) {
        const Tree& x = *a.AsTree();
        const Tree& y = *b.AsTree();
        // The generic flag is compared here although Value's own equality ignores it, so Same is
        // the stricter test. Equal counts also keep the second iterator within its tree.
        if (x.Count() != y.Count() || x.IsGeneric() != y.IsGeneric())
            return ::testing::AssertionFailure() << at << ": " << x.Count() << " vs " << y.Count() << " keys";
        auto it = y.begin();
        for (const auto& [key, value] : x) {
            if (key != it->first)
                return ::testing::AssertionFailure() << at << ": key " << key << " vs " << it->first;
            // The path grows with each level, so a difference in the third item of list "a" is
            // reported at root.a[2]. The first difference found ends the comparison.
            if (auto r = Same(value, it->second, at + "." + key); !r) return r;
            ++it;
        }
    } else if (a.IsList()) {
        const ValueList& x = *a.AsList();
        const ValueList& y = *b.AsList();
        if (x.Count() != y.Count() || x.IsGeneric() != y.IsGeneric())
            return ::testing::AssertionFailure()
                   << at << ": " << x.Count() << " vs " << y.Count() << " items";
        for (size_t i = 0; i < x.Count(); ++i)
            if (auto r = Same(x[i], y[i], at + "[" + std::to_string(i) + "]"); !r) return r;
    } else if (!(a == b)) {
        return ::testing::AssertionFailure() << at << ": values differ";
    }
    return ::testing::AssertionSuccess();
}

// Puts the number 1 inside depth copies of the brackets: Nested("[", "]", 3) gives [[[1]]]. Depth
// counts copies, not levels: a pair such as [{"a": and }] opens two levels, so 256 copies are 512
// deep.
std::string Nested(const std::string& open, const std::string& close, int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += open;
    s += "1";
    for (int i = 0; i < depth; ++i)
        s += close;
    return s;
}

// Reads the text through the reader, its general path and its fast path: the reader's result and
// error are the general path's, and whatever the fast path takes it reads as the general path does.
// Returns whether the fast path took the text.
bool ExpectReadersAgree(const std::string& text) {
    // Builds a printable label from the first 160 bytes, with other bytes written like \xE9. The
    // loop uses unsigned char because a plain char may be negative for bytes from 0x80 up.
    std::string shown;
    for (unsigned char ch : text.substr(0, 160))
        shown +=
            ch >= 0x20 && ch < 0x7F ? std::string(1, static_cast<char>(ch)) : fmt::format("\\x{:02X}", ch);
    SCOPED_TRACE(shown);
    std::string error, generalError;
    const Value read = JsonReader::Parse(text, &error);
    const Value general = Detail::ParseJsonGeneral(text, &generalError);
    EXPECT_TRUE(Same(read, general));
    EXPECT_EQ(error, generalError);
    Value fast;
    // Declining is no failure here: the caller decides whether the fast path should have taken the
    // text. Once it does take one, the general path must have read it without an error.
    const bool took = Detail::ParseJsonFast(text, fast);
    if (took) {
        EXPECT_TRUE(Same(fast, general));
        EXPECT_EQ(generalError, "");
    }
    return took;
}

// A string with spare capacity is read in place: what lies past its end, in the capacity, must not
// change the result, however well it would continue the text.
TEST(JsonReaderTest, TextReadInPlaceIgnoresItsSpareCapacity) {
    // Most of these stop at a point where more bytes could change the outcome: inside a string,
    // after a backslash, in a number or literal, or before a closing bracket.
    const char* texts[] = {
        R"({"a":1,"b":[true,false,null],"c":{"d":"e"}})",
        R"({"a":"unterminated)",
        R"({"a":"ends in an escape\)",
        R"({"a":12)",
        R"([1,2,3)",
        "123",
        "-1.5e",
        "\"text",
        "true",
        "nul",
        R"({"a":[1]} trailing)",
        "{\"n\":\"Jos\xE9\"}",
        "{\"n\":\"cut \xC3",
        "",
    };
    // Pieces that could close a string or bracket, lengthen a number or add a key if the reader
    // ran past the end.
    const char* beyond[] = {R"("}]})", "0123456789", R"(\"}})", R"(,"k":2}])", "e5]}"};
    for (const char* text : texts) {
        for (const char* junk : beyond) {
            SCOPED_TRACE(std::string(text) + " | " + junk);
            std::string roomy;
            // The room is reserved first so that the appends do not reallocate. The longest piece
            // has 10 bytes, so the string stops growing by size + 209, below the size + 256
            // reserved.
            roomy.reserve(std::string_view(text).size() + 256);
            roomy.assign(text);
            const size_t size = roomy.size();
            while (roomy.size() < size + 200)
                roomy.append(junk);
            // Shrinking keeps the capacity and leaves the junk in it; only the byte right at the
            // new end becomes the terminating zero.
            roomy.resize(size);
            // Makes sure the case is really tested: without spare room the comparison below would
            // prove nothing about it.
            ASSERT_GE(roomy.capacity() - roomy.size(), 128u);
            std::string inPlaceError, copiedError;
            const Value inPlace = JsonReader::Parse(roomy, &inPlaceError);
            // A string_view carries no capacity, so this reading gives the result to compare with.
            const Value copied = JsonReader::Parse(std::string_view(roomy), &copiedError);
            EXPECT_TRUE(Same(inPlace, copied));
            EXPECT_EQ(inPlaceError, copiedError);
        }
    }
}

TEST(JsonReaderTest, FastPathReadsWhatItTakesAsTheGeneralReaderDoes) {
    // The two flags are separate because the fast path may decline a text that the general path
    // reads, such as 12abc or a number above uint64. The reverse does not occur: a text it takes
    // is a readable one.
    struct Case {
        const char* name;
        std::string text;
        bool fast;      // the fast path takes it
        bool readable;  // the reader gives a value rather than an error
    };
    // Twenty keys, then two of them again. The loop leaves a trailing comma, which the repeated
    // keys need; the second repeat also replaces a number with a tree.
    std::string largeObject = "{";
    for (int i = 0; i < 20; ++i)
        largeObject += "\"key_number_" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    largeObject += R"("key_number_3":"again","key_number_19":{"x":[1]}})";
    // Starts from 512 nested trees and swaps the innermost 1 for an empty tree, making 513 levels.
    // The search finds the right place because the opening text contains no other 1.
    std::string emptyTree513 = Nested("{\"a\":", "}", 512);
    emptyTree513.replace(emptyTree513.find('1'), 1, "{}");
    // Texts with zero bytes inside are given an explicit length, since a plain literal would stop
    // at the first zero; the length must follow any change to the text. Limits come in pairs: 512
    // levels are read and 513 refused, and 18446744073709551615 is taken by the fast path while
    // one more is left to the general path.
    const Case cases[] = {
        {"object", R"({"a":1,"b":[true,false,null],"c":{"d":"e"},"e":{},"f":[]})", true, true},
        {"escapes", R"(["q\" b\\ s\/ \b\f\n\r\t \u00e9 \u20AC \u0000 end"])", true, true},
        {"scalar roots", "[\"x\",true,null]", true, true},
        {"number root", " 12 ", true, true},
        {"text root", "\"x\"", true, true},
        {"null root", "null", true, true},
        {"whitespace around", " \t\r\n[1]\n ", true, true},
        {"empty", "", false, false},
        {"only whitespace", "  \n", false, false},
        {"ill-formed UTF-8 in a text", "{\"n\":\"Jos\xE9\",\"m\":\"\xF0\x9F\x98\"}", true, true},
        {"ill-formed UTF-8 in a key", "{\"k\xC3\":1}", true, true},
        {"encoded surrogate", "[\"\xED\xA0\x80\"]", true, true},
        {"ill-formed UTF-8 after the value", "[1]\xE9", true, true},
        {"ill-formed byte as a value", "{\"a\":\xE9}", false, false},
        {"cut sequence at the end", "\"ab\xE2\x82", false, false},
        {"trailing text", R"({"a":1,"b":2,"a":3} trailing {"x")", true, true},
        {"trailing unclosed text", R"([1] "abc)", true, true},
        {"trailing brackets", "[1]]}", true, true},
        {"a second document", R"({"a":1}{"b":2})", true, true},
        {"brackets and quotes in texts", R"(["]\"[",{"}":"{"}] tail)", true, true},
        {"trailing text after a broken value", R"([1 2] tail)", false, false},
        {"trailing text after a scalar", R"("a" tail)", false, true},
        {"trailing zero bytes", std::string("[1]\0\0\0", 6), true, true},
        {"pad bytes after a tree", "{\"a\":1}\x05\x05\x05\x05\x05", true, true},
        {"zero bytes and white space after a number", std::string("-12 \0\n\0", 7), true, true},
        {"pad bytes after a text", "\"x\"\x01", true, true},
        {"pad bytes after a literal", "false\x02\x02", true, true},
        {"only zero bytes", std::string("\0\0\0", 3), false, false},
        {"only pad bytes and white space", "\x03 \x03\x03", false, false},
        {"zero byte inside a text", std::string("[\"a\0b\"]\0\0", 9), false, false},
        {"trailing text before zero bytes", std::string("{\"a\":1} x\0\0", 11), true, true},
        {"unclosed text ending in white space and pad bytes", "[\"ab \x03\x03\x03", false, false},
        {"number cut by pad bytes", "[1\x02\x02", false, false},
        {"exponent cut by pad bytes", "1e\x01", false, false},
        {"ill-formed UTF-8 before pad bytes", "[\"a\"]\xC3\x01", true, true},
        {"letters after a number", "12abc", false, true},
        {"leading zero", "01", false, true},
        {"leading zero in a list", "[01]", false, false},
        {"letters after a literal", "truex", false, true},
        {"byte order mark", "\xEF\xBB\xBF{\"a\":1}", false, true},
        {"int64 bounds", "[9223372036854775807,-9223372036854775808,0,-1]", true, true},
        {"above int64", "[9223372036854775808,18446744073709551615]", true, true},
        {"above uint64", "[18446744073709551616]", false, true},
        {"below int64", "[-9223372036854775809]", false, true},
        {"many digits", "[123456789012345678901234567890]", false, true},
        {"exponents", "[1e5,1E+20,2e-3,1.5E2,0e0,1e-400,-1E-2]", true, true},
        {"beyond double", "[1e400]", false, false},
        {"below double", "[-1e400]", false, false},
        {"negative zero", "[-0,-0.0,-0e0,0.0,0]", true, true},
        {"long mantissas", "[3.14159265358979323846264338327950288,0.1000000000000000055511151231257827]",
         true, true},
        {"subnormals", "[4.9e-324,2.2250738585072011e-308,2.4703282292062328e-324]", true, true},
        {"repeated key", R"({"a":1,"b":2,"a":3})", true, true},
        {"repeated key replacing a tree", R"({"a":{"x":1},"b":2,"a":[3]})", true, true},
        {"repeated keys in a large object", largeObject, true, true},
        {"lists 512 deep", Nested("[", "]", 512), true, true},
        {"lists 513 deep", Nested("[", "]", 513), false, false},
        {"empty lists 512 deep", std::string(512, '[') + std::string(512, ']'), true, true},
        {"empty lists 513 deep", std::string(513, '[') + std::string(513, ']'), false, false},
        {"empty tree 513 deep", emptyTree513, false, false},
        {"trees 512 deep", Nested("{\"a\":", "}", 512), true, true},
        {"trees 513 deep", Nested("{\"a\":", "}", 513), false, false},
        {"mixed 512 deep", Nested("[{\"a\":", "}]", 256), true, true},
        {"mixed 513 deep", "[" + Nested("[{\"a\":", "}]", 256) + "]", false, false},
        {"surrogate pair", R"(["\ud83d\ude00","\uDBFF\uDFFF"])", true, true},
        {"lone high surrogate", R"(["\ud800"])", false, false},
        {"high surrogate and a letter", R"(["\ud800x"])", false, false},
        {"high surrogate and no low one", R"(["\ud800\u0041"])", false, false},
        {"two high surrogates", R"(["\ud800\ud800"])", false, false},
        {"lone low surrogate", R"(["\udc00"])", false, false},
        {"bad hex digits", R"(["\u00zz"])", false, false},
        {"unknown escape", R"(["\x"])", false, false},
        {"unescaped control character", "[\"a\x01b\"]", false, false},
        {"unescaped line break", "[\"a\nb\"]", false, false},
        {"unescaped DEL", "[\"\x7F\"]", true, true},
        {"missing comma", "[1 2]", false, false},
        {"trailing comma", "[1,]", false, false},
        {"missing value", "{\"a\":}", false, false},
        {"key that is no text", "{1:2}", false, false},
        {"unclosed list", "[1", false, false},
        {"literal typo", "[tru]", false, false},
        {"lone minus", "-", false, false},
        {"point without digits", "[1.]", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // A none value alone does not mean failure: the text null reads as none with no error.
        // Only the error text, checked next, tells the two apart.
        EXPECT_EQ(JsonReader::Parse(c.text, &error).IsNone(), !c.readable || c.text == "null") << error;
        EXPECT_EQ(error.empty(), c.readable) << error;
        EXPECT_EQ(ExpectReadersAgree(c.text), c.fast);
    }
}

// A tree read from text finds each of its keys, small or large, with keys repeated or not: the
// reader settles repeats and indexes a large tree after it has read all its keys.
TEST(JsonReaderTest, EveryKeyOfATreeReadFromTextIsFound) {
    struct Case {
        int keys;
        std::vector<int> repeated;  // keys written again at the end, with the value -k
    };
    // Covers small and large trees, with the first, middle and last key repeated. In the last case
    // key 17 is written three times in all.
    const Case cases[] = {{1, {}}, {8, {}}, {8, {0, 7}}, {9, {}}, {9, {8}}, {40, {}}, {40, {0, 17, 39, 17}}};
    for (const Case& c : cases) {
        std::string text = "{";
        for (int k = 0; k < c.keys; ++k)
            text += fmt::format("{}\"k{}\":{}", k ? "," : "", k, k);
        // The later value is -k - 1, so that key 0 gets -1. Its first value is 0, and a plain
        // minus sign would not show which of the two was kept.
        for (int k : c.repeated)
            text += fmt::format(",\"k{}\":{}", k, -k - 1);
        text += "}";
        SCOPED_TRACE(text);
        const TreePtr tree = JsonReader::Parse(text).AsTree();
        ASSERT_TRUE(tree);
        // Repeats replace a value and add no entry: 8 keys with two repeated still count 8.
        ASSERT_EQ(tree->Count(), static_cast<size_t>(c.keys));
        size_t position = 0;
        // A repeated key keeps its first position, so the keys come out as k0, k1, k2 and so on
        // even though some were written again at the end.
        for (const auto& [key, value] : *tree)
            EXPECT_EQ(key, fmt::format("k{}", position++));
        for (int k = 0; k < c.keys; ++k) {
            const bool again = std::find(c.repeated.begin(), c.repeated.end(), k) != c.repeated.end();
            const Value* v = tree->Find(fmt::format("k{}", k));
            ASSERT_TRUE(v) << k;
            // TryGet matches the exact type, so this also requires that small whole numbers are
            // read as int64 and not as int32.
            const int64_t* n = v->TryGet<int64_t>();
            ASSERT_TRUE(n) << k;
            EXPECT_EQ(*n, again ? -k - 1 : k);
        }
        // Two near misses must not be found: "k", which begins every key, and the key numbered one
        // past the last.
        EXPECT_FALSE(tree->Find("k"));
        EXPECT_FALSE(tree->Find(fmt::format("k{}", c.keys)));
    }
}

// Every one-byte change, deletion and cut of a small document that uses most of the syntax: the
// fast path never takes a text the general reader refuses, nor reads one differently.
TEST(JsonReaderTest, FastPathAgreesOnEveryNearMissOfADocument) {
    // A raw string, so the backslashes reach the reader as JSON escapes. It contains a repeated
    // key "c", a surrogate pair, a negative zero and the largest uint64.
    const std::string document =
        R"({"a":[1,-2.5e3,true,null,"x\u00e9\n\ud83d\ude00"],"b":{"c":"d","e":-0,"c":0.5},"f":18446744073709551615,"g":[]})";
    // The replacements are JSON's punctuation, parts of numbers, letters from literals and
    // escapes, bytes that break UTF-8, and a zero byte.
    const std::string bytes = {'"', '\\', '{', '}', '[', ']', ',', ':', '0', '-',    '+',    '.',    'e',
                               'E', '1',  'u', '9', 'd', 't', 'f', 'n', ' ', '\x80', '\xC3', '\xE9', '\0'};
    // A fast path that declined everything would never disagree, so the texts it takes are counted
    // and must exceed a tenth of all of them.
    size_t taken = 0, texts = 0;
    for (size_t i = 0; i < document.size(); ++i) {
        for (char b : bytes) {
            // Putting the same byte back would test the unchanged document again and add to both
            // counts.
            if (document[i] == b) continue;
            std::string text = document;
            text[i] = b;
            taken += ExpectReadersAgree(text);
            ++texts;
        }
        // The byte at i is left out here. The next texts are cut before i, which for i = 0 leaves
        // nothing, or only the bytes appended after the cut.
        taken += ExpectReadersAgree(document.substr(0, i) + document.substr(i + 1));
        taken += ExpectReadersAgree(document.substr(0, i));
        // A cut document followed by a deciphered answer's pad bytes.
        taken += ExpectReadersAgree(document.substr(0, i) + std::string(3, '\0'));
        taken += ExpectReadersAgree(document.substr(0, i) + " \x04\x04\x04\x04");
        texts += 4;
        // Stops after the first position with a failure, once all its variants have run, so one
        // fault does not repeat for each later byte.
        if (HasFailure()) FAIL() << "at byte " << i;
    }
    // Many near misses are still JSON (a changed digit or text byte), read on the fast path.
    EXPECT_GT(taken, texts / 10) << texts << " texts";
}

// Texts larger than the reused parser's limit get a parser of their own, held to the same depth.
TEST(JsonReaderTest, LargeTextsAreReadAndHeldToTheSameDepth) {
    // A string of 1 MiB makes the text large; the nested lists beside it test the depth.
    const std::string filler = "\"" + std::string(1 << 20, 'x') + "\"";
    // The outer list adds one level: 511 inner lists make 512, which is read, and 512 make 513,
    // which is refused.
    for (int depth : {511, 512}) {
        SCOPED_TRACE(depth);
        const std::string text = "[" + filler + "," + Nested("[", "]", depth) + "]";
        std::string error;
        const Value v = JsonReader::Parse(text, &error);
        EXPECT_EQ(v.IsList(), depth == 511) << error;
        EXPECT_EQ(ExpectReadersAgree(text), depth == 511);
        // A refused text gives no list, and AsList would then return a null pointer that must not
        // be dereferenced.
        if (v.IsList()) {
            EXPECT_EQ(v.AsList()->begin()->TryGet<std::string>()->size(), size_t{1} << 20);
        }
    }
    // And the reused parser still reads small texts after a large one.
    EXPECT_TRUE(ExpectReadersAgree(R"({"small":[1,2,3]})"));
}

}  // namespace
