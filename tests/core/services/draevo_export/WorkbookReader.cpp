#include "WorkbookReader.h"

#include <QFile>
#include <QList>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>

namespace tessary::test {
namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

std::optional<QByteArray> part(zip_t* archive, const char* name) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (read != zip_int64_t(stat.size))
        return std::nullopt;
    return bytes;
}

bool isStart(const QXmlStreamReader& xml, const char* name) {
    return xml.isStartElement() && xml.name() == QLatin1String(name);
}

bool isEnd(const QXmlStreamReader& xml, const char* name) {
    return xml.isEndElement() && xml.name() == QLatin1String(name);
}

QStringList sharedStrings(const QByteArray& xml) {
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (isStart(reader, "si"))
            current.clear();
        else if (isStart(reader, "t"))
            current += reader.readElementText();
        else if (isEnd(reader, "si"))
            strings.append(current);
    }
    return strings;
}

// The font of every cell format, in the order cells refer to them.
QList<ReadCell> cellFormats(const QByteArray& xml) {
    QList<ReadCell> fonts;
    QList<ReadCell> formats;
    QXmlStreamReader reader(xml);
    bool inCellFormats = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (isStart(reader, "font"))
            fonts.append(ReadCell{});
        else if (isStart(reader, "b") && !fonts.isEmpty())
            fonts.last().bold = true;
        else if (isStart(reader, "sz") && !fonts.isEmpty())
            fonts.last().fontSize = reader.attributes().value(QLatin1String("val")).toDouble();
        else if (isStart(reader, "cellXfs"))
            inCellFormats = true;
        else if (isEnd(reader, "cellXfs"))
            inCellFormats = false;
        else if (inCellFormats && isStart(reader, "xf"))
            formats.append(fonts.value(reader.attributes().value(QLatin1String("fontId")).toInt()));
    }
    return formats;
}

}  // namespace

std::optional<WorkbookReader> WorkbookReader::read(const QString& path) {
    int error = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive)
        return std::nullopt;
    const auto workbook = part(archive.get(), "xl/workbook.xml");
    const auto sheet = part(archive.get(), "xl/worksheets/sheet1.xml");
    const auto strings = part(archive.get(), "xl/sharedStrings.xml");
    const auto styles = part(archive.get(), "xl/styles.xml");
    if (!workbook || !sheet || !strings || !styles)
        return std::nullopt;

    WorkbookReader result;
    QXmlStreamReader names(*workbook);
    while (!names.atEnd())
        if (names.readNext() == QXmlStreamReader::StartElement && names.name() == QLatin1String("sheet"))
            result.sheetNames.append(names.attributes().value(QLatin1String("name")).toString());

    const QStringList texts = sharedStrings(*strings);
    const QList<ReadCell> formats = cellFormats(*styles);
    QXmlStreamReader cells(*sheet);
    QString reference;
    ReadCell cell;
    bool sharedText = false;
    while (!cells.atEnd()) {
        cells.readNext();
        if (isStart(cells, "c")) {
            reference = cells.attributes().value(QLatin1String("r")).toString();
            cell = formats.value(cells.attributes().value(QLatin1String("s")).toInt());
            sharedText = cells.attributes().value(QLatin1String("t")) == QLatin1String("s");
        } else if (isStart(cells, "v")) {
            // Only shared-string values are expected; any other kind shows up as a wrong text. A cell
            // without a value is a blank one and reads as the empty text.
            const QString value = cells.readElementText();
            cell.text =
                sharedText ? texts.value(value.toInt()) : QStringLiteral("<not a shared string: %1>").arg(value);
        } else if (isEnd(cells, "c")) {
            result.cells.insert(reference, cell);
        }
    }
    return result;
}

}  // namespace tessary::test
