#include <crypto++/modes.h>
#include <crypto++/twofish.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "framework/util/Base64.h"
#include "framework/util/CryptoServices.h"
#include "framework/util/tests/TestBytes.h"

using Tarsil::Util::Base64;
using TestBytes::Hex;
using TestBytes::ToHex;

TEST(Base64Test, EncodesAndDecodesTheRfc4648Vectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    for (Case c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                   Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(CryptoServices::Base64Encode(c.plain), c.encoded) << c.plain;
        EXPECT_EQ(Base64::Decode(c.encoded), TestBytes::Bytes(c.plain)) << c.encoded;
    }
}

TEST(Base64Test, EncodesUtf8BytesOfTextAndAllByteValues) {
    EXPECT_EQ(CryptoServices::Base64Encode("\xC3\xA9"), "w6k=");  // é
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<uint8_t>(i);
    const std::string text = Base64::Encode(all);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

// The decoder is the project's own and the encoder the library's: every tail length and every
// byte value must come back as it went in, with white space anywhere between groups.
TEST(Base64Test, DecodesWhatTheEncoderWritesForEveryTailLength) {
    uint32_t seed = 12345;
    for (size_t length = 0; length <= 67; ++length) {
        std::vector<uint8_t> bytes(length);
        for (auto& b : bytes) {
            seed = seed * 1664525u + 1013904223u;
            b = static_cast<uint8_t>(seed >> 24);
        }
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
        std::string spaced;
        for (size_t i = 0; i < text.size(); ++i)
            spaced.append(i % 4 == 0 && i > 0 ? "\r\n" : "").push_back(text[i]);
        EXPECT_EQ(Base64::Decode(spaced), bytes) << spaced;
        // Into a text: the same bytes, with the asked room to spare past them.
        for (const std::string& in : {text, spaced}) {
            std::string out = "previous";
            Base64::Decode(in, out, 64);
            EXPECT_EQ(out, std::string(bytes.begin(), bytes.end())) << in;
            EXPECT_GE(out.capacity() - out.size(), 64u) << in;
        }
    }
}

TEST(Base64Test, DecodingRefusesMalformedTextAndSkipsWhiteSpace) {
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), TestBytes::Bytes("foobar"));
    for (const char* bad : {"Zm9", "Zm9v!A==", "Zg=a", "Z===", "Zg==Zg==", "Zm9v YmE",
                            "====", "Zm9v====", "Zm=v", "Zm9\x80", "Zm9v-_=="}) {
        EXPECT_THROW(Base64::Decode(bad), std::invalid_argument) << bad;
        std::string out = "kept";
        EXPECT_THROW(Base64::Decode(bad, out, 64), std::invalid_argument) << bad;
        EXPECT_EQ(out, "kept") << bad;
    }
}

// Long texts are decoded many groups at a time: every byte value at every place of a long text
// (before its last group) must be read as the alphabet says, or refused when it is outside it.
TEST(Base64Test, EveryByteValueAtEveryPlaceOfALongTextIsReadOrRefused) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<uint8_t> bytes(100);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    const std::string text = Base64::Encode(bytes);
    // Six bits a character, in order; the text's last group is left as it is.
    const auto reference = [&alphabet](const std::string& t) {
        std::vector<uint8_t> out;
        uint32_t bits = 0;
        int held = 0;
        for (char c : t) {
            if (c == '=') break;
            bits = bits << 6 | static_cast<uint32_t>(alphabet.find(c));
            held += 6;
            if (held >= 8) {
                held -= 8;
                out.push_back(static_cast<uint8_t>(bits >> held));
            }
        }
        return out;
    };
    ASSERT_EQ(reference(text), bytes);
    for (size_t i = 0; i + 4 < text.size(); ++i) {
        for (int value = 0; value < 256; ++value) {
            std::string changed = text;
            changed[i] = static_cast<char>(value);
            SCOPED_TRACE(testing::Message() << "byte " << value << " at " << i);
            if (alphabet.find(static_cast<char>(value)) == std::string::npos) {
                EXPECT_THROW(Base64::Decode(changed), std::invalid_argument);
                continue;
            }
            EXPECT_EQ(Base64::Decode(changed), reference(changed));
            std::string out;
            Base64::DecodeUnpadded(changed, out, 0);
            EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.end()), reference(changed));
        }
        if (HasFailure()) FAIL() << "at " << i;
    }
}

// A text without its closing "=" reads as the text padded with "=" does: the same bytes, or the same
// refusal with the same words and the output kept. The texts: every tail length with its padding
// left off, in part or not, and near misses of each (a character outside the alphabet, white
// space or "=" at each place), cut to every length.
TEST(Base64Test, UnpaddedTextReadsAsThePaddedText) {
    const auto padded = [](std::string text) {
        if (text.size() % 4 != 0) text.append(4 - text.size() % 4, '=');
        return text;
    };
    std::vector<std::string> texts;
    for (size_t length = 0; length <= 7; ++length) {
        const std::string text = Base64::Encode(std::string("\xFB\xEFpad me", length));
        for (size_t cut = 0; cut <= text.size(); ++cut)
            texts.push_back(text.substr(0, cut));
        for (size_t i = 0; i < text.size(); ++i)
            for (char c : {'!', ' ', '=', '\n', '\x80'}) {
                std::string near = text;
                near[i] = c;
                for (size_t cut = i + 1; cut <= near.size(); ++cut)
                    texts.push_back(near.substr(0, cut));
            }
    }
    size_t read = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE("\"" + text + "\"");
        std::string expected = "kept", expectedError;
        try {
            Base64::Decode(padded(text), expected, 16);
        } catch (const std::invalid_argument& e) {
            expectedError = e.what();
        }
        std::string out = "kept", error;
        try {
            Base64::DecodeUnpadded(text, out, 16);
        } catch (const std::invalid_argument& e) {
            error = e.what();
        }
        EXPECT_EQ(error, expectedError);
        EXPECT_EQ(out, expected);
        if (error.empty()) {
            EXPECT_GE(out.capacity() - out.size(), 16u);
            ++read;
        }
    }
    // Each tail length without its padding is among the texts that read.
    EXPECT_GT(read, 30u) << texts.size() << " texts";
}

TEST(CryptoServicesTest, GetMD5MatchesRfc1321InDashedUpperCase) {
    struct Case {
        const char* text;
        const char* md5;
    };
    for (Case c : {Case{"", "D4-1D-8C-D9-8F-00-B2-04-E9-80-09-98-EC-F8-42-7E"},
                   Case{"a", "0C-C1-75-B9-C0-F1-B6-A8-31-C3-99-E2-69-77-26-61"},
                   Case{"abc", "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72"},
                   Case{"message digest", "F9-6B-69-7D-7C-B7-93-8D-52-5A-2F-31-AA-F1-61-D0"},
                   Case{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                        "57-ED-F4-A2-2B-E3-C9-55-AC-49-DA-2E-21-07-B6-7A"}}) {
        EXPECT_EQ(CryptoServices::GetMD5(c.text), c.md5) << c.text;
    }
}

TEST(CryptoServicesTest, ParseBytesReadsHexPairsOfEitherCase) {
    EXPECT_EQ(CryptoServices::ParseBytes("00ff7Fa0"), (std::vector<uint8_t>{0x00, 0xFF, 0x7F, 0xA0}));
    EXPECT_TRUE(CryptoServices::ParseBytes("").empty());
    EXPECT_THROW(CryptoServices::ParseBytes("abc"), std::invalid_argument);
    EXPECT_THROW(CryptoServices::ParseBytes("0g"), std::invalid_argument);
}

TEST(CryptoServicesTest, NextPowerOf2CountsSignificantBits) {
    struct Case {
        int32_t number, expected;
    };
    for (Case c : {Case{-5, 1}, Case{0, 1}, Case{1, 2}, Case{2, 4}, Case{3, 4}, Case{4, 8}, Case{7, 8},
                   Case{8, 16}, Case{16, 32}, Case{20, 32}, Case{(1 << 29) + 1, 1 << 30}}) {
        EXPECT_EQ(CryptoServices::NextPowerOf2(c.number), c.expected) << c.number;
    }
    EXPECT_THROW(CryptoServices::NextPowerOf2(1 << 30), std::out_of_range);
}

namespace {
// Undoes the two Base64 layers of Encrypt: the vector, then the cipher text.
std::vector<uint8_t> Unwrap(const std::string& encrypted) {
    const auto inner = Base64::Decode(encrypted);
    return Base64::Decode(std::string(inner.begin(), inner.end()));
}
}  // namespace

TEST(CryptoServicesTest, EncryptLayoutIsVectorThenPowerOfTwoCipherBlocks) {
    const std::string key = "0123456789abcdef";
    struct Case {
        size_t payloadBytes, cipherBytes;
    };
    // Payloads under 8 bytes get one zero-padded block, like 8 to 15 bytes.
    for (Case c : {Case{0, 16}, Case{1, 16}, Case{7, 16}, Case{8, 16}, Case{15, 16}, Case{16, 32},
                   Case{20, 32}, Case{31, 32}, Case{32, 64}, Case{100, 128}}) {
        const auto raw = Unwrap(CryptoServices::Encrypt(std::string(c.payloadBytes, 'x'), key));
        EXPECT_EQ(raw.size(), 16 + c.cipherBytes) << c.payloadBytes;
    }
}

TEST(CryptoServicesTest, EncryptUsesAFreshVectorEachTime) {
    std::set<std::string> seen;
    for (int i = 0; i < 4; ++i)
        seen.insert(CryptoServices::Encrypt("same payload text", "0123456789abcdef"));
    EXPECT_EQ(seen.size(), 4u);
}

namespace {
std::vector<uint8_t> TwofishDecryptCbc(const std::string& key, const std::vector<uint8_t>& iv,
                                       std::vector<uint8_t> data) {
    CryptoPP::CBC_Mode<CryptoPP::Twofish>::Decryption d;
    d.SetKeyWithIV(reinterpret_cast<const uint8_t*>(key.data()), key.size(), iv.data(), iv.size());
    d.ProcessData(data.data(), data.data(), data.size());
    return data;
}
}  // namespace

TEST(CryptoServicesTest, TheReferenceTwofishMatchesTheZeroKeyKnownAnswer) {
    // Guards the decryption the next test relies on: 128-bit zero key, zero block.
    CryptoPP::ECB_Mode<CryptoPP::Twofish>::Encryption e;
    const std::vector<uint8_t> zero(16, 0);
    e.SetKey(zero.data(), zero.size());
    std::vector<uint8_t> block(16, 0);
    e.ProcessData(block.data(), block.data(), block.size());
    EXPECT_EQ(ToHex(block), "9F589F5CF6122C32B6BFEC2F2AE8C35A");
}

TEST(CryptoServicesTest, EncryptIsTwofishCbcOfTheZeroPaddedPayloadUnderTheKeyBytes) {
    struct Case {
        std::string key, payload;
    };
    for (const Case& c :
         {Case{std::string(16, '\0'), "abc"}, Case{"0123456789abcdef", "{\"gmt\":\"12345\",\"x\":1}"},
          Case{"0123456789abcdef01234567", std::string(32, 'q')}}) {
        const auto raw = Unwrap(CryptoServices::Encrypt(c.payload, c.key));
        const std::vector<uint8_t> iv(raw.begin(), raw.begin() + 16);
        const auto plain = TwofishDecryptCbc(c.key, iv, std::vector<uint8_t>(raw.begin() + 16, raw.end()));
        auto expected = TestBytes::Bytes(c.payload);
        expected.resize(plain.size(), 0);
        EXPECT_EQ(plain, expected) << c.payload;
    }
}

TEST(CryptoServicesTest, EncryptRaisesTheCipherErrorForABadKeyLength) {
    EXPECT_ANY_THROW(CryptoServices::Encrypt("payload", "short"));
}
