/*
 * Checks that password_digest makes salted Argon2id strings and that password_matches accepts one
 * only with its own password. The second test damages a good digest in many ways and offers the
 * right password each time, so a refusal can only come from the damage.
 */
#include <gtest/gtest.h>

#include "common/password.h"

TEST(Password, MatchesOnlyThePasswordItWasMadeFrom) {
  const std::string digest = password_digest("rahasia 123");
  ASSERT_FALSE(digest.empty());
  EXPECT_TRUE(digest.starts_with("$argon2id$v=19$m=19456,t=2,p=1$")) << digest;
  EXPECT_EQ(digest.find("rahasia"), std::string::npos) << "the password is never kept in the clear";
  EXPECT_TRUE(password_matches(digest, "rahasia 123"));
  // Near misses: a space dropped, a capital, a space added, a character short. None may be trimmed
  // or folded into a match.
  for (const char* other : {"", "rahasia123", "Rahasia 123", "rahasia 123 ", "rahasia 12"}) {
    EXPECT_FALSE(password_matches(digest, other)) << other;
  }
  // Salted: the same password twice gives two digests, and each matches.
  const std::string again = password_digest("rahasia 123");
  EXPECT_NE(again, digest);
  EXPECT_TRUE(password_matches(again, "rahasia 123"));
  // An empty password is a valid one: it gets a digest, which a single space does not match.
  const std::string empty = password_digest("");
  EXPECT_TRUE(password_matches(empty, ""));
  EXPECT_FALSE(password_matches(empty, " "));
  const std::string script = password_digest("ซาซี扎齐");
  EXPECT_TRUE(password_matches(script, "ซาซี扎齐"));
}

TEST(Password, ADamagedDigestNeverMatches) {
  const std::string password = "didir";
  const std::string digest = password_digest(password);
  std::string flipped = digest;
  // The choice between two letters makes sure that the last character really changes, even if it
  // was 'A'.
  flipped.back() = flipped.back() == 'A' ? 'B' : 'A';
  std::string salt_changed = digest;
  // The last '$' divides salt from hash, so two places before it lies the salt's last character
  // but one.
  salt_changed[digest.rfind('$') - 2] ^= 1;
  // Each replacement edits a fresh copy, and its count is the length of the text replaced, such as
  // 7 for "m=19456".
  const std::string cases[] = {
      "",
      password,
      digest.substr(0, digest.size() - 1),
      digest.substr(0, digest.rfind('$')),
      flipped,
      salt_changed,
      digest + "A",
      digest + std::string(200, 'A'),
      std::string(digest).replace(digest.find("argon2id"), 8, "argon2i"),
      // A digest that asks for far more memory or time than ours is refused before it is worked out.
      std::string(digest).replace(digest.find("m=19456"), 7, "m=4194304"),
      std::string(digest).replace(digest.find("t=2"), 3, "t=9999"),
      std::string("$argon2id$v=19$m=19456,t=2,p=1$") + std::string(100, '$'),
      std::string("\0", 1) + digest,
  };
  for (const std::string& damaged : cases) EXPECT_FALSE(password_matches(damaged, password)) << damaged;
}
