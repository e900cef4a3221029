#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/util/Blowfish.h"
#include "framework/util/tests/TestBytes.h"

using Tarsil::Security::Crypto::Blowfish;
using TestBytes::Hex;
using TestBytes::ToHex;

// Eric Young's Blowfish vectors (distributed with Schneier's reference code).
TEST(BlowfishTest, EcbMatchesThePublishedVectors) {
    struct Case {
        const char *key, *plain, *cipher;
    };
    for (Case c : {Case{"0000000000000000", "0000000000000000", "4EF997456198DD78"},
                   Case{"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
                   Case{"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
                   Case{"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
                   Case{"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
                   Case{"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
                   Case{"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
                   Case{"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
                   Case{"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
                   Case{"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
                   Case{"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
                   Case{"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"}}) {
        const Blowfish bf = Blowfish::FromHexKey(c.key);
        EXPECT_EQ(ToHex(bf.Encrypt_ECB(Hex(c.plain))), c.cipher) << c.key;
        EXPECT_EQ(ToHex(bf.Decrypt_ECB(Hex(c.cipher))), c.plain) << c.key;
    }
}

TEST(BlowfishTest, VariableLengthKeysMatchTheSetKeyVectors) {
    const std::string fullKey = "F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677";
    // Cipher of FEDCBA9876543210 under the first n bytes of the key; 15 and 21 bytes are the lengths
    // of the app's two shared keys.
    struct Case {
        size_t bytes;
        const char* cipher;
    };
    for (Case c : {Case{1, "F9AD597C49DB005E"}, Case{3, "E9C2B70A1BC65CF3"}, Case{4, "BE1E639408640F05"},
                   Case{8, "E87A244E2CC85E82"}, Case{14, "1F85031C19E11968"}, Case{15, "79D9373A714CA34F"},
                   Case{16, "93142887EE3BE15C"}, Case{20, "10851C0E3858DA9F"}, Case{21, "E6F51ED79B9DB21F"},
                   Case{24, "05044B62FA52D080"}}) {
        const Blowfish bf = Blowfish::FromHexKey(fullKey.substr(0, 2 * c.bytes));
        EXPECT_EQ(ToHex(bf.Encrypt_ECB(Hex("FEDCBA9876543210"))), c.cipher) << c.bytes;
        EXPECT_EQ(ToHex(bf.Decrypt_ECB(Hex(c.cipher))), "FEDCBA9876543210") << c.bytes;
    }
}

TEST(BlowfishTest, CbcMatchesTheChainingVector) {
    const Blowfish bf = Blowfish::FromHexKey("0123456789ABCDEFF0E1D2C3B4A59687");
    const auto iv = Hex("FEDCBA9876543210");
    // "7654321 Now is the time for " with its NUL, zero-filled to 32 bytes.
    auto plain = Hex("37363534333231204E6F77206973207468652074696D6520666F722000");
    plain.resize(32, 0);
    const std::string cipher = "6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC";
    EXPECT_EQ(ToHex(bf.Encrypt_CBC(plain, iv)), cipher);
    EXPECT_EQ(bf.Decrypt_CBC(Hex(cipher), iv), plain);
}

TEST(BlowfishTest, PartialBlocksAreExtendedWithTheCountOfAddedBytes) {
    const Blowfish bf = Blowfish::FromHexKey("F0E1D2C3B4A5968778695A4B3C2D1E");
    struct Case {
        const char *input, *extended;
    };
    for (Case c : {Case{"01", "0107070707070707"}, Case{"01020304050607", "0102030405060701"},
                   Case{"0102030405060708AA", "0102030405060708AA07070707070707"}}) {
        EXPECT_EQ(bf.Encrypt_ECB(Hex(c.input)), bf.Encrypt_ECB(Hex(c.extended))) << c.input;
        EXPECT_EQ(bf.Decrypt_ECB(Hex(c.input)), bf.Decrypt_ECB(Hex(c.extended))) << c.input;
    }
    // Whole blocks are taken as they are, so a round trip gives exactly the input back.
    const auto whole = TestBytes::Bytes("sixteen bytes!!!");
    EXPECT_EQ(bf.Decrypt_ECB(bf.Encrypt_ECB(whole)), whole);
    const auto iv = TestBytes::Bytes("/tmp/dat");
    EXPECT_EQ(bf.Decrypt_CBC(bf.Encrypt_CBC(whole, iv), iv), whole);
}

// Deciphering in place gives what the copying decipher gives, pad bytes included, and refuses a
// partial block without touching the bytes.
TEST(BlowfishTest, InPlaceDecipherMatchesTheCopyAndRefusesPartialBlocks) {
    const Blowfish bf = Blowfish::FromHexKey("F0E1D2C3B4A5968778695A4B3C2D1E");
    for (const char* text :
         {"", "seven b", "eight by", "{\"errorCode\":0}", "a longer answer of many blocks"}) {
        auto cipher = bf.Encrypt_ECB(TestBytes::Bytes(text));
        const auto expected = bf.Decrypt_ECB(cipher);
        bf.DecryptInPlace_ECB(cipher);
        EXPECT_EQ(cipher, expected) << text;
    }
    for (size_t length : {1u, 7u, 9u, 15u}) {
        std::vector<uint8_t> bytes(length, 0x5A);
        EXPECT_THROW(bf.DecryptInPlace_ECB(bytes), std::invalid_argument) << length;
        EXPECT_EQ(bytes, std::vector<uint8_t>(length, 0x5A)) << length;
    }
}

TEST(BlowfishTest, TextFormIsUpperCaseHexOfTheEcbCipher) {
    const Blowfish bf = Blowfish::FromHexKey("FEDCBA9876543210");
    const std::string hex = bf.Encrypt_ECB(std::string("https://host/api?x=1"));
    EXPECT_EQ(hex.size(), 48u);
    EXPECT_EQ(hex, ToHex(bf.Encrypt_ECB(TestBytes::Bytes("https://host/api?x=1"))));
    std::string plain = bf.Decrypt_ECB(hex);
    EXPECT_EQ(plain, std::string("https://host/api?x=1") + std::string(4, '\x04'));
    EXPECT_EQ(bf.Decrypt_ECB(std::string("0acEAB0fc6a0a28d")),
              bf.Decrypt_ECB(std::string("0ACEAB0FC6A0A28D")));
}

TEST(BlowfishTest, KeyAndVectorLengthsAreChecked) {
    EXPECT_THROW(Blowfish(std::vector<uint8_t>{}), std::invalid_argument);
    EXPECT_THROW(Blowfish(std::vector<uint8_t>(73, 1)), std::invalid_argument);
    EXPECT_NO_THROW(Blowfish(std::vector<uint8_t>(72, 1)));
    const Blowfish bf(std::vector<uint8_t>(16, 7));
    EXPECT_THROW(bf.Encrypt_CBC(std::vector<uint8_t>(8, 0), std::vector<uint8_t>(7, 0)),
                 std::invalid_argument);
    EXPECT_THROW(bf.Decrypt_CBC(std::vector<uint8_t>(8, 0), std::vector<uint8_t>(9, 0)),
                 std::invalid_argument);
}
