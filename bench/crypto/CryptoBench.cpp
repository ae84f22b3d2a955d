// Encrypts and decrypts 10,000 entry-sized documents through the crypto layer and through raw
// XChaCha20-Poly1305 on the same bytes, in the same run, and reports the layer's cost as a ratio to the raw
// cipher ("ratio" counter; the target is below 1.3).
#include "core/crypto/CryptoUtils.h"

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <QByteArray>

#include <chrono>
#include <vector>

namespace {

constexpr int kDocuments = 10000;

std::vector<QByteArray> entryDocuments() {
    std::vector<QByteArray> documents;
    documents.reserve(kDocuments);
    for (int i = 0; i < kDocuments; ++i) {
        // A credential entry's JSON is typically one to three kilobytes.
        QByteArray doc = "{\"ConnectionType\":26,\"Name\":\"Entry " + QByteArray::number(i) +
                         "\",\"Credentials\":{\"UserName\":\"user" + QByteArray::number(i) + "\",\"Password\":\"";
        doc += tessary::CryptoUtils::generateKey(24).toBase64();
        doc += "\"},\"Description\":\"";
        doc += QByteArray(1200 + (i % 7) * 150, 'd');
        doc += "\"}";
        documents.push_back(doc);
    }
    return documents;
}

double rawSeconds(const std::vector<QByteArray>& documents, const QByteArray& key) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<unsigned char> cipher;
    std::vector<unsigned char> plain;
    unsigned char nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    for (const auto& doc : documents) {
        cipher.resize(doc.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES);
        randombytes_buf(nonce, sizeof nonce);
        unsigned long long cipherLength = 0;
        crypto_aead_xchacha20poly1305_ietf_encrypt(cipher.data(), &cipherLength,
                                                   reinterpret_cast<const unsigned char*>(doc.constData()), doc.size(),
                                                   nullptr, 0, nullptr, nonce, k);
        plain.resize(cipherLength);
        unsigned long long plainLength = 0;
        if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainLength, nullptr, cipher.data(), cipherLength,
                                                       nullptr, 0, nonce, k) != 0)
            std::abort();
        benchmark::DoNotOptimize(plain.data());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double layerSeconds(const std::vector<QByteArray>& documents, const QByteArray& key) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& doc : documents) {
        const auto cipher = tessary::CryptoUtils::encrypt(doc, key);
        const auto plain = tessary::CryptoUtils::decrypt(*cipher, key);
        if (!plain)
            std::abort();
        benchmark::DoNotOptimize(plain->constData());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void EncryptDecryptEntries(benchmark::State& state) {
    if (sodium_init() < 0)
        state.SkipWithError("libsodium did not initialise");
    const auto documents = entryDocuments();
    const QByteArray key = tessary::CryptoUtils::generateKey(32);
    double raw = 0;
    double layer = 0;
    for (auto _ : state) {
        raw += rawSeconds(documents, key);
        layer += layerSeconds(documents, key);
    }
    state.counters["raw_ms"] = benchmark::Counter(raw * 1000 / state.iterations());
    state.counters["layer_ms"] = benchmark::Counter(layer * 1000 / state.iterations());
    state.counters["ratio"] = benchmark::Counter(layer / raw);
}
BENCHMARK(EncryptDecryptEntries)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
