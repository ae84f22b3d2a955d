#pragma once

#include <QString>

#include <exception>
#include <string>

namespace tessary::record {

// Why a read failed. Messages name the key and the expected kind, never the value (values may be
// secrets); only the enumeration error shows the offending code, in its fixed wording.
class RecordError : public std::exception {
public:
    enum class Type {
        Type,      // a value of the wrong JSON kind, or an integer outside the 64-bit range
        Argument,  // an enumeration code outside the enumeration's table
        Format,    // a date-time text that does not parse
        Depth,     // a document nested deeper than the reader accepts
    };

    RecordError(Type type, std::string key, std::string message)
        : type_(type), key_(std::move(key)), path_(key_), message_(std::move(message)) {}

    Type type() const { return type_; }
    // The key of the member that failed, and its path from the top record ("RDP.Port", "Children[2].Name").
    const std::string& key() const { return key_; }
    const std::string& path() const { return path_; }
    const char* what() const noexcept override { return message_.c_str(); }
    QString message() const { return QString::fromStdString(message_); }

    void prependPath(const std::string& parent) { path_ = parent + (path_.starts_with('[') ? "" : ".") + path_; }

private:
    Type type_;
    std::string key_;
    std::string path_;
    std::string message_;
};

}  // namespace tessary::record
