#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessary {

// Argon2id parameters as they travel beside a passphrase-protected payload: opaque bytes to everyone but
// this class. Layout (26 bytes): format version 1, algorithm id (2 = Argon2id 1.3), iterations (uint32 LE),
// memory in KiB (uint32 LE), 16-byte salt.
struct Argon2Parameters {
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::uint8_t kAlgorithmArgon2id = 2;
    static constexpr std::size_t kSaltSize = 16;
    static constexpr std::size_t kEncodedSize = 2 + 4 + 4 + kSaltSize;

    // Defaults for new payloads: 3 passes over 64 MiB.
    static constexpr std::uint32_t kDefaultIterations = 3;
    static constexpr std::uint32_t kDefaultMemoryKiB = 64 * 1024;
    // Parameters arrive from outside: bounds keep a hostile sender from making us spin or exhaust memory.
    static constexpr std::uint32_t kMaxIterations = 64;
    static constexpr std::uint32_t kMaxMemoryKiB = 1024 * 1024;

    std::uint32_t iterations = kDefaultIterations;
    std::uint32_t memoryKiB = kDefaultMemoryKiB;
    std::array<std::uint8_t, kSaltSize> salt{};

    // The defaults with a fresh random salt.
    static Argon2Parameters defaults();

    std::vector<std::uint8_t> encode() const;
    // Nothing when the bytes are malformed or the costs are out of bounds.
    static std::optional<Argon2Parameters> decode(std::span<const std::uint8_t> bytes);
};

}  // namespace tessary
