#pragma once

#include <QString>

#include <optional>

namespace tessary {

// A secret kept inside an entry's connection document: {"Data": standard base64 ciphertext, "Type": 1 when
// encrypted with the entry's password key, 0 with its sensitive-data key}.
struct StoredSecret {
    static constexpr int kSensitiveKey = 0;
    static constexpr int kPasswordKey = 1;

    QString data;
    int type = kSensitiveKey;

    // Nothing when the text is not a JSON object with a text "Data"; a missing or non-integer "Type" reads
    // as the sensitive-data key.
    static std::optional<StoredSecret> parse(const QString& document);
    QString toJson() const;
};

}  // namespace tessary
