#include "core/services/business/MultipartForm.h"

#include <QUuid>

namespace tessary::services {
namespace {

QByteArray quoted(const QString& text) {
    QByteArray out = text.toUtf8();
    out.replace('\\', "\\\\").replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + out + '"';
}

QString unquoted(QByteArray text) {
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    text.replace("%22", "\"").replace("%0D", "\r").replace("%0A", "\n").replace("\\\\", "\\");
    return QString::fromUtf8(text);
}

}  // namespace

MultipartForm::MultipartForm() : boundary_("----tessary" + QUuid::createUuid().toByteArray(QUuid::Id128)) {}

void MultipartForm::addText(const QString& name, const QByteArray& value) {
    parts_.append({name, std::nullopt, {}, value});
}

void MultipartForm::addFile(const QString& name, const QString& fileName, const QByteArray& bytes,
                            const QByteArray& contentType) {
    parts_.append({name, fileName, contentType, bytes});
}

QByteArray MultipartForm::contentType() const {
    return "multipart/form-data; boundary=" + boundary_;
}

QByteArray MultipartForm::body() const {
    QByteArray out;
    for (const Part& part : parts_) {
        out += "--" + boundary_ + "\r\n";
        out += "Content-Disposition: form-data; name=" + quoted(part.name);
        if (part.fileName)
            out += "; filename=" + quoted(*part.fileName);
        out += "\r\n";
        if (!part.contentType.isEmpty())
            out += "Content-Type: " + part.contentType + "\r\n";
        out += "\r\n";
        out += part.bytes;
        out += "\r\n";
    }
    out += "--" + boundary_ + "--\r\n";
    return out;
}

std::optional<QList<MultipartForm::Part>> MultipartForm::parse(const QByteArray& contentType, const QByteArray& body) {
    const qsizetype at = contentType.indexOf("boundary=");
    if (at < 0)
        return std::nullopt;
    QByteArray boundary = contentType.mid(at + 9);
    const qsizetype end = boundary.indexOf(';');
    if (end >= 0)
        boundary = boundary.left(end);
    boundary = boundary.trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() >= 2)
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    QList<Part> parts;
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return std::nullopt;
    while (true) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return parts;
        if (body.mid(pos, 2) != "\r\n")
            return std::nullopt;
        pos += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", pos);
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), pos);
        if (headersEnd < 0 || next < 0 || headersEnd > next)
            return std::nullopt;
        Part part;
        for (const QByteArray& line : body.mid(pos, headersEnd - pos).split('\n')) {
            const QByteArray header = line.trimmed();
            if (header.toLower().startsWith("content-type:")) {
                part.contentType = header.mid(13).trimmed();
                continue;
            }
            if (!header.toLower().startsWith("content-disposition:"))
                continue;
            for (const QByteArray& parameter : header.split(';')) {
                const QByteArray p = parameter.trimmed();
                if (p.startsWith("name="))
                    part.name = unquoted(p.mid(5));
                else if (p.startsWith("filename="))
                    part.fileName = unquoted(p.mid(9));
            }
        }
        part.bytes = body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        pos = next + 2;
    }
}

}  // namespace tessary::services
