#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/util/AESHasher.h"
#include "framework/util/Base64.h"
#include "framework/util/tests/TestBytes.h"

using Tarsil::Security::Crypto::AESHasher;
using TestBytes::Hex;
using TestBytes::ToHex;

TEST(AESHasherTest, GetHashKeyIsPbkdf2HmacSha1With1000Iterations) {
    // Expected keys from an independent PBKDF2-HMAC-SHA1 (c = 1000, 16 bytes), in the style of the
    // RFC 6070 vectors (which use c = 1, 2, 4096), including their NUL-bearing texts.
    struct Case {
        std::string password, salt, key;
    };
    for (const Case& c :
         {Case{"password", "saltsalt", "E9FEBFF54BFCE668FDE301ACC85563CC"},
          Case{"password", "saltSALTsaltSALTsaltSALTsaltSALTsalt", "73FFE050EDD8ADC5F7CB01805F01AA2B"},
          Case{"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt",
               "0A4DFB12971F438977D318527BF4961F"},
          Case{std::string("pass\0word", 9), std::string("sa\0ltsalt", 9),
               "DD964C892265FC9C5C8709C6719F8A3F"}}) {
        EXPECT_EQ(ToHex(AESHasher::GetHashKey(c.password, c.salt)), c.key) << c.password << " / " << c.salt;
    }
}

TEST(AESHasherTest, GetHashKeyRefusesASaltUnderEightBytes) {
    EXPECT_THROW(AESHasher::GetHashKey("password", "salt"), std::invalid_argument);
    EXPECT_THROW(AESHasher::GetHashKey("password", "1234567"), std::invalid_argument);
    EXPECT_NO_THROW(AESHasher::GetHashKey("password", "12345678"));
}

// NIST SP 800-38A F.2.1 (AES-128-CBC). The helper uses the key as vector, so the first plain block is
// shifted by IV ^ key: then E(P1' ^ key) = E(P1 ^ IV) and every cipher block is the published one.
TEST(AESHasherTest, EncryptAndDecryptMatchNistSp800_38aCbcVector) {
    const auto key = Hex("2B7E151628AED2A6ABF7158809CF4F3C");
    const auto iv = Hex("000102030405060708090A0B0C0D0E0F");
    auto plain =
        Hex("6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51"
            "30C81C46A35CE411E5FBC1191A0A52EFF69F2445DF4F9B17AD2B417BE66C3710");
    const std::string cipher =
        "7649ABAC8119B246CEE98E9B12E9197D5086CB9B507219EE95DB113A917678B2"
        "73BED6B8E3C1743B7116E69E222295163FF1CAA1681FAC09120ECA307586E1A7";
    for (int i = 0; i < 16; ++i)
        plain[i] ^= iv[i] ^ key[i];

    EXPECT_EQ(ToHex(AESHasher::Encrypt(key, plain)), cipher);
    EXPECT_EQ(AESHasher::Decrypt(key, Hex(cipher)), plain);
}

TEST(AESHasherTest, PartialBlocksAreZeroPaddedAndThePaddingStaysOnDecryption) {
    const auto key = AESHasher::GetHashKey("a hash key", "a salt text");
    struct Case {
        size_t length, cipherLength;
    };
    for (Case c : {Case{0, 0}, Case{1, 16}, Case{15, 16}, Case{16, 16}, Case{17, 32}}) {
        const std::string text(c.length, 'z');
        const std::string encrypted = AESHasher::Encrypt(key, text);
        EXPECT_EQ(Tarsil::Util::Base64::Decode(encrypted).size(), c.cipherLength) << c.length;
        std::string expected = text;
        expected.resize(c.cipherLength, '\0');
        EXPECT_EQ(AESHasher::Decrypt(key, encrypted), expected) << c.length;
    }
}

TEST(AESHasherTest, MisuseAndMalformedInputThrow) {
    const auto key = Hex("2B7E151628AED2A6ABF7158809CF4F3C");
    EXPECT_THROW(AESHasher::Encrypt(Hex("2B7E1516"), std::string("x")), std::invalid_argument);
    EXPECT_THROW(AESHasher::Decrypt(key, std::vector<uint8_t>(15, 0)), std::invalid_argument);
    EXPECT_THROW(AESHasher::Decrypt(key, std::string("not base64!")), std::invalid_argument);
}
