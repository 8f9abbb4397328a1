#include "common/password.h"

#include <sodium.h>

namespace {

// The accepted minimum for Argon2id, which keeps a log-in within a few frames.
constexpr unsigned passes = 2;
constexpr std::size_t memory_bytes = 19 << 20;

}  // namespace

std::string password_digest(std::string_view password) {
  char digest[crypto_pwhash_STRBYTES];
  const std::string text(password);
  if (sodium_init() < 0 || crypto_pwhash_str_alg(digest, text.c_str(), text.size(), passes, memory_bytes,
                                                 crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return "";
  }
  return digest;
}

bool password_matches(std::string_view digest, std::string_view password) {
  const std::string stored(digest);
  const std::string text(password);
  // A digest names its own cost. One that names another is not ours, and could ask for hours or gigabytes.
  return sodium_init() >= 0 && stored.size() < crypto_pwhash_STRBYTES &&
         crypto_pwhash_str_needs_rehash(stored.c_str(), passes, memory_bytes) == 0 &&
         crypto_pwhash_str_verify(stored.c_str(), text.c_str(), text.size()) == 0;
}
