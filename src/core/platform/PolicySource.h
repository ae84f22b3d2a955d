#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace tessary {

// One stored policy value, typed as the administrator stored it.
struct PolicyValue {
    enum class Kind { Text, Integer, Binary };
    Kind kind = Kind::Text;
    QString text;
    std::int64_t integer = 0;
    QByteArray binary;

    static PolicyValue fromText(QString value) { return {Kind::Text, std::move(value), 0, {}}; }
    static PolicyValue fromInteger(std::int64_t value) { return {Kind::Integer, {}, value, {}}; }
    static PolicyValue fromBinary(QByteArray value) { return {Kind::Binary, {}, 0, std::move(value)}; }

    // Text unchanged, integers in decimal, binary as its list of bytes ("[1, 2]"): a form that is never "1"
    // or "true" and never parses as an integer.
    QString toText() const;
};

// Where group policies come from: a machine-wide scope, then a per-user scope, both written only by the
// administrator.
class PolicySource {
public:
    virtual ~PolicySource() = default;
    // The value named `name` in the machine scope (machine true) or the user scope; nothing when it is
    // missing, of an unsupported type, or cannot be read.
    virtual std::optional<PolicyValue> fetch(bool machine, const QString& name) const = 0;
};

// Linux: administrator-owned JSON objects, "<folder>/policies.json" for the machine and
// "<folder>/policies.d/<user>.json" for one user. A JSON string is a text value, an integer an integer, true
// and false the texts "true" and "false", an array of bytes a binary value; any other JSON type counts as
// an unsupported value type. A file that anyone but its owner may write is ignored: its values could have
// been planted by the user the policies restrict.
class LinuxPolicySource : public PolicySource {
public:
    static constexpr const char* kDefaultFolder = "/etc/tessary";

    explicit LinuxPolicySource(QString folder = QString::fromLatin1(kDefaultFolder), QString userName = QString());

    std::optional<PolicyValue> fetch(bool machine, const QString& name) const override;

    QString machineFile() const;
    QString userFile() const;

    static QString currentUserName();

private:
    QString folder_;
    QString userName_;
};

}  // namespace tessary
