#include "core/crypto/NativeCrypto.h"

#include "core/crypto/Argon2Parameters.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

namespace tessary {

// Fixed, readable markers: a ciphertext of either kind is recognised (and rejected when handed to the wrong
// call) before any cryptography runs.
const std::uint8_t NativeCrypto::kSymmetricHeader[kHeaderSize] = {'T', 'S', 'Y', 'X', 'C', '2', '0', 1};
const std::uint8_t NativeCrypto::kSealedHeader[kHeaderSize] = {'T', 'S', 'Y', 'S', 'B', 'O', 'X', 1};

static_assert(NativeCrypto::kNonceSize == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(NativeCrypto::kTagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(NativeCrypto::kKeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(NativeCrypto::kSealOverhead == NativeCrypto::kHeaderSize + crypto_box_SEALBYTES);
static_assert(crypto_box_PUBLICKEYBYTES == crypto_box_SECRETKEYBYTES);

bool NativeCrypto::ready() {
    // sodium_init is itself safe to call from several threads; a function-local static runs it once.
    static const bool initialised = sodium_init() >= 0;
    return initialised;
}

void NativeCrypto::generateKey(std::span<std::uint8_t> out) {
    if (!ready())
        return;
    randombytes_buf(out.data(), out.size());
}

std::int64_t NativeCrypto::encryptSize(std::uint32_t plainLength) {
    return static_cast<std::int64_t>(plainLength) + static_cast<std::int64_t>(kSymmetricOverhead);
}

std::int64_t NativeCrypto::encrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                   std::span<std::uint8_t> out) {
    if (!ready())
        return kOutOfResources;
    if (key.size() != kKeySize)
        return kBadArgument;
    const std::size_t needed = plain.size() + kSymmetricOverhead;
    if (out.size() < needed)
        return kBufferTooSmall;
    std::memcpy(out.data(), kSymmetricHeader, kHeaderSize);
    std::uint8_t* nonce = out.data() + kHeaderSize;
    randombytes_buf(nonce, kNonceSize);
    unsigned long long written = 0;
    if (crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, &written, plain.data(), plain.size(),
                                                   kSymmetricHeader, kHeaderSize, nullptr, nonce, key.data()) != 0)
        return kBadArgument;
    return static_cast<std::int64_t>(kHeaderSize + kNonceSize + written);
}

std::int64_t NativeCrypto::decrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                   std::span<std::uint8_t> out) {
    if (!ready())
        return kOutOfResources;
    if (key.size() != kKeySize)
        return kBadArgument;
    if (cipher.size() < kSymmetricOverhead || std::memcmp(cipher.data(), kSymmetricHeader, kHeaderSize) != 0)
        return kBadHeader;
    const std::size_t plainLength = cipher.size() - kSymmetricOverhead;
    if (out.size() < plainLength)
        return kBufferTooSmall;
    const std::uint8_t* nonce = cipher.data() + kHeaderSize;
    unsigned long long written = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(out.data(), &written, nullptr, nonce + kNonceSize,
                                                   cipher.size() - kHeaderSize - kNonceSize, cipher.data(), kHeaderSize,
                                                   nonce, key.data()) != 0)
        return kAuthenticationFailed;
    return static_cast<std::int64_t>(written);
}

std::int64_t NativeCrypto::encryptAsymmetricSize(std::uint64_t plainLength) {
    return static_cast<std::int64_t>(plainLength + kSealOverhead);
}

std::int64_t NativeCrypto::encryptAsymmetric(std::span<const std::uint8_t> plain,
                                             std::span<const std::uint8_t> publicKey, std::span<std::uint8_t> out) {
    if (!ready())
        return kOutOfResources;
    if (publicKey.size() != crypto_box_PUBLICKEYBYTES)
        return kBadArgument;
    const std::size_t needed = plain.size() + kSealOverhead;
    if (out.size() < needed)
        return kBufferTooSmall;
    std::memcpy(out.data(), kSealedHeader, kHeaderSize);
    if (crypto_box_seal(out.data() + kHeaderSize, plain.data(), plain.size(), publicKey.data()) != 0)
        return kBadArgument;
    return static_cast<std::int64_t>(needed);
}

std::int64_t NativeCrypto::decryptAsymmetric(std::span<const std::uint8_t> cipher,
                                             std::span<const std::uint8_t> privateKey, std::span<std::uint8_t> out) {
    if (!ready())
        return kOutOfResources;
    if (privateKey.size() != crypto_box_SECRETKEYBYTES)
        return kBadArgument;
    if (cipher.size() < kSealOverhead || std::memcmp(cipher.data(), kSealedHeader, kHeaderSize) != 0)
        return kBadHeader;
    const std::size_t plainLength = cipher.size() - kSealOverhead;
    if (out.size() < plainLength)
        return kBufferTooSmall;
    // The sealed-box opener wants the public key too; it follows from the private one.
    std::uint8_t publicKey[crypto_box_PUBLICKEYBYTES];
    crypto_scalarmult_base(publicKey, privateKey.data());
    const int result = crypto_box_seal_open(out.data(), cipher.data() + kHeaderSize, cipher.size() - kHeaderSize,
                                            publicKey, privateKey.data());
    return result == 0 ? static_cast<std::int64_t>(plainLength) : kAuthenticationFailed;
}

std::int8_t NativeCrypto::generateKeyPairSize() {
    return static_cast<std::int8_t>(crypto_box_SECRETKEYBYTES);
}

std::int64_t NativeCrypto::generateKeyPair(std::span<std::uint8_t> privateKey, std::span<std::uint8_t> publicKey) {
    if (!ready())
        return kOutOfResources;
    if (privateKey.size() != crypto_box_SECRETKEYBYTES || publicKey.size() != crypto_box_PUBLICKEYBYTES)
        return kBadArgument;
    return crypto_box_keypair(publicKey.data(), privateKey.data()) == 0 ? 0 : kOutOfResources;
}

std::int64_t NativeCrypto::defaultArgon2ParametersSize() {
    return static_cast<std::int64_t>(Argon2Parameters::kEncodedSize);
}

std::int64_t NativeCrypto::defaultArgon2Parameters(std::span<std::uint8_t> out) {
    if (!ready())
        return kOutOfResources;
    if (out.size() < Argon2Parameters::kEncodedSize)
        return kBufferTooSmall;
    const auto bytes = Argon2Parameters::defaults().encode();
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return static_cast<std::int64_t>(bytes.size());
}

std::int64_t NativeCrypto::deriveKeyArgon2(std::span<const std::uint8_t> password,
                                           std::span<const std::uint8_t> parameters, std::span<std::uint8_t> out) {
    if (!ready())
        return kOutOfResources;
    if (out.size() != kDerivedKeySize)
        return kBufferTooSmall;
    const auto decoded = Argon2Parameters::decode(parameters);
    if (!decoded)
        return kBadArgument;
    const int result = crypto_pwhash(out.data(), out.size(), reinterpret_cast<const char*>(password.data()),
                                     password.size(), decoded->salt.data(), decoded->iterations,
                                     static_cast<std::size_t>(decoded->memoryKiB) * 1024, crypto_pwhash_ALG_ARGON2ID13);
    return result == 0 ? 0 : kOutOfResources;
}

}  // namespace tessary
