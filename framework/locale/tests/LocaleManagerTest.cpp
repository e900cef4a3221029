/*
 * Checks LocaleManager through its public calls: the fallback to the key, the default locale's id,
 * separate locales, unknown ids, replacements and disposal. Locales made in a test stay in the
 * test's hands after registration, which lets it look at them once the manager has let go.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/locale/Locale.h"
#include "framework/locale/LocaleManager.h"

using Tarsil::Locale::Locale;
using Tarsil::Locale::LocaleManager;

namespace {

class LocaleManagerTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no text or locale carries over
    // between tests.
    std::shared_ptr<LocaleManager> manager = Make<LocaleManager>();
};

}  // namespace

TEST_F(LocaleManagerTest, MissingKeyReadsAsTheKeyAndLaterTextWins) {
    EXPECT_EQ(manager->GetCopy("CP_MISSING"), "CP_MISSING");
    manager->SetCopy("CP_A", "first");
    // Passing std::nullopt is the same as leaving the argument out, so this overwrites "first" in
    // the default locale.
    manager->SetCopy("CP_A", "second", std::nullopt);
    EXPECT_EQ(manager->GetCopy("CP_A"), "second");
    EXPECT_EQ(manager->GetCopy("cp_a"), "cp_a");  // keys are case-sensitive
    manager->SetCopy("CP_EMPTY", "");
    EXPECT_EQ(manager->GetCopy("CP_EMPTY"), "");  // an empty text is a text, not a missing key
}

TEST_F(LocaleManagerTest, DefaultLocaleIsRegisteredUnderItsId) {
    manager->SetCopy("CP_A", "default text");
    // Text written without an id is read back through the id, and below the other way round, which
    // shows that both routes end at one Locale.
    EXPECT_EQ(manager->GetCopy("CP_A", LocaleManager::DEFAULT_LOCALE), "default text");
    manager->SetCopy("CP_B", "via id", std::string(LocaleManager::DEFAULT_LOCALE));
    EXPECT_EQ(manager->GetCopy("CP_B"), "via id");
}

TEST_F(LocaleManagerTest, OtherLocalesKeepTheirOwnTexts) {
    auto es = Make<Locale>("es");
    manager->AddLocale(es);
    manager->SetCopy("CP_A", "Hola", std::string("es"));
    manager->SetCopy("CP_A", "Hello");
    EXPECT_EQ(manager->GetCopy("CP_A", "es"), "Hola");
    EXPECT_EQ(manager->GetCopy("CP_A"), "Hello");
    // No locale has a text for CP_B, so the key comes back.
    EXPECT_EQ(manager->GetCopy("CP_B", "es"), "CP_B");

    // A locale registered again under the same id replaces the first.
    manager->AddLocale(Make<Locale>("es"));
    // The default locale still holds "Hello" for CP_A, yet the new, empty "es" answers with the
    // key: a registered locale does not fall back to the default one.
    EXPECT_EQ(manager->GetCopy("CP_A", "es"), "CP_A");
}

TEST_F(LocaleManagerTest, UnregisteredLocaleIdThrows) {
    EXPECT_THROW(manager->GetCopy("CP_A", "fr"), std::out_of_range);
    // Writing to an unknown id throws as reading does; it does not create the locale.
    EXPECT_THROW(manager->SetCopy("CP_A", "x", std::string("fr")), std::out_of_range);
    EXPECT_THROW(manager->SetCopy("CP_A", "x", std::string("")), std::out_of_range);
}

TEST_F(LocaleManagerTest, GetCopyWithReplacementsFillsPlaceholders) {
    manager->SetCopy("CP_HI", "Hi, {cv_name}! {0}");
    // The table names only cv_name, so "{0}" stays for a later positional fill.
    EXPECT_EQ(manager->GetCopy("CP_HI", {{"cv_name", "Ann"}}), "Hi, Ann! {0}");
    auto es = Make<Locale>("es");
    es->SetCopy("CP_HI", "Hola, {cv_name}!");
    manager->AddLocale(es);
    EXPECT_EQ(manager->GetCopy("CP_HI", "es", {{"cv_name", "Ana"}}), "Hola, Ana!");
    // A missing key still reads as the key, and the key has no placeholders to fill.
    EXPECT_EQ(manager->GetCopy("CP_NONE", {{"cv_name", "Ann"}}), "CP_NONE");
}

TEST_F(LocaleManagerTest, DisposeEmptiesEveryLocale) {
    auto es = Make<Locale>("es");
    es->SetCopy("CP_A", "Hola");
    manager->AddLocale(es);
    manager->SetCopy("CP_A", "Hello");
    manager->Dispose();
    EXPECT_TRUE(es->IsDisposed());
    // The test's own pointer keeps the locale alive after the manager's map is cleared, and its
    // emptied lookup returns the key.
    EXPECT_EQ(es->GetCopy("CP_A"), "CP_A");
    EXPECT_EQ(manager->GetCopy("CP_A"), "CP_A");
    // Disposal also clears the registrations, so "es" is now an unknown id, while the read without
    // an id above still answers.
    EXPECT_THROW(manager->GetCopy("CP_A", "es"), std::out_of_range);
}
