#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessary::test {

// One cell of a written workbook as a reader sees it: its text and the font it is shown in.
struct ReadCell {
    QString text;
    bool bold = false;
    double fontSize = 0;
};

// Reads back a spreadsheet file the way an office program would: the archive's parts, the sheet names,
// and the first sheet's cells by reference ("A1") with their shared-string texts and fonts.
struct WorkbookReader {
    QStringList sheetNames;
    QHash<QString, ReadCell> cells;

    // Nothing when the file is not a readable archive or misses a part.
    static std::optional<WorkbookReader> read(const QString& path);
};

}  // namespace tessary::test
