#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::services {

// A multipart/form-data body built in memory: named text parts and file parts, in the order added. Part
// names and file names are written as quoted header parameters, with quotes and line breaks escaped so a
// name can never start a header or a part of its own.
class MultipartForm {
public:
    MultipartForm();

    void addText(const QString& name, const QByteArray& value);
    void addFile(const QString& name, const QString& fileName, const QByteArray& bytes,
                 const QByteArray& contentType = "application/octet-stream");

    QByteArray contentType() const;  // "multipart/form-data; boundary=..."
    QByteArray body() const;
    const QByteArray& boundary() const { return boundary_; }

    struct Part {
        QString name;
        std::optional<QString> fileName;
        QByteArray contentType;
        QByteArray bytes;
    };
    const QList<Part>& parts() const { return parts_; }

    // Reads a body back into its parts (the stand-in servers and tests do); nothing when it is malformed.
    static std::optional<QList<Part>> parse(const QByteArray& contentType, const QByteArray& body);

private:
    QByteArray boundary_;
    QList<Part> parts_;
};

}  // namespace tessary::services
