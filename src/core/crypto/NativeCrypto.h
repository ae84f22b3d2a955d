#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tessary {

// The byte-buffer layer under CryptoUtils. Every call works on caller-owned buffers and answers with a
// signed count: zero or more is the number of bytes written (an empty message is a valid message, so its
// decryption succeeds with 0), a negative value is a failure code. It keeps no
// state besides libsodium's one-time initialisation, so any number of threads may call it at once.
//
// Formats (ours end to end, also used by the stand-in servers):
// - symmetric: 8-byte header, 24-byte nonce, XChaCha20-Poly1305 ciphertext, 16-byte tag; the header is
//   authenticated as associated data. Keys are exactly 32 bytes.
// - asymmetric: 8-byte header followed by an X25519 sealed box (ephemeral public key, ciphertext, tag).
// - key pairs: X25519, private and public key of the same length.
// - Argon2 parameters: see Argon2Parameters.
class NativeCrypto {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kHeaderSize = 8;
    static constexpr std::size_t kNonceSize = 24;
    static constexpr std::size_t kTagSize = 16;
    static constexpr std::size_t kSymmetricOverhead = kHeaderSize + kNonceSize + kTagSize;  // 48
    static constexpr std::size_t kSealOverhead = kHeaderSize + 32 + 16;                     // 56
    static constexpr std::size_t kDerivedKeySize = 32;

    // Failure codes (all negative).
    static constexpr std::int64_t kBadArgument = -1;
    static constexpr std::int64_t kBufferTooSmall = -2;
    static constexpr std::int64_t kBadHeader = -3;
    static constexpr std::int64_t kAuthenticationFailed = -4;
    static constexpr std::int64_t kOutOfResources = -5;

    static const std::uint8_t kSymmetricHeader[kHeaderSize];
    static const std::uint8_t kSealedHeader[kHeaderSize];

    // Fills the buffer from the system's secure random source.
    static void generateKey(std::span<std::uint8_t> out);

    static std::int64_t encryptSize(std::uint32_t plainLength);
    static std::int64_t encrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                std::span<std::uint8_t> out);
    // The output buffer must hold at least the ciphertext length minus the overhead.
    static std::int64_t decrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                std::span<std::uint8_t> out);

    static std::int64_t encryptAsymmetricSize(std::uint64_t plainLength);
    static std::int64_t encryptAsymmetric(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> publicKey,
                                          std::span<std::uint8_t> out);
    static std::int64_t decryptAsymmetric(std::span<const std::uint8_t> cipher,
                                          std::span<const std::uint8_t> privateKey, std::span<std::uint8_t> out);

    // Length of each key of a pair (both keys have the same length).
    static std::int8_t generateKeyPairSize();
    // 0 on success.
    static std::int64_t generateKeyPair(std::span<std::uint8_t> privateKey, std::span<std::uint8_t> publicKey);

    static std::int64_t defaultArgon2ParametersSize();
    // Writes the default parameters with a fresh random salt; answers the bytes written.
    static std::int64_t defaultArgon2Parameters(std::span<std::uint8_t> out);
    // Derives kDerivedKeySize bytes; 0 on success, negative on failure (bad parameters, out of memory).
    static std::int64_t deriveKeyArgon2(std::span<const std::uint8_t> password,
                                        std::span<const std::uint8_t> parameters, std::span<std::uint8_t> out);

private:
    static bool ready();
};

}  // namespace tessary
