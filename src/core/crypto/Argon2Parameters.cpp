#include "core/crypto/Argon2Parameters.h"

#include <sodium.h>

namespace tessary {

namespace {

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t getU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

}  // namespace

Argon2Parameters Argon2Parameters::defaults() {
    Argon2Parameters parameters;
    randombytes_buf(parameters.salt.data(), parameters.salt.size());
    return parameters;
}

std::vector<std::uint8_t> Argon2Parameters::encode() const {
    std::vector<std::uint8_t> out;
    out.reserve(kEncodedSize);
    out.push_back(kVersion);
    out.push_back(kAlgorithmArgon2id);
    putU32(out, iterations);
    putU32(out, memoryKiB);
    out.insert(out.end(), salt.begin(), salt.end());
    return out;
}

std::optional<Argon2Parameters> Argon2Parameters::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kEncodedSize || bytes[0] != kVersion || bytes[1] != kAlgorithmArgon2id)
        return std::nullopt;
    Argon2Parameters parameters;
    parameters.iterations = getU32(bytes, 2);
    parameters.memoryKiB = getU32(bytes, 6);
    if (parameters.iterations < crypto_pwhash_argon2id_OPSLIMIT_MIN || parameters.iterations > kMaxIterations)
        return std::nullopt;
    if (parameters.memoryKiB < crypto_pwhash_argon2id_MEMLIMIT_MIN / 1024 || parameters.memoryKiB > kMaxMemoryKiB)
        return std::nullopt;
    std::copy(bytes.begin() + 10, bytes.end(), parameters.salt.begin());
    return parameters;
}

}  // namespace tessary
