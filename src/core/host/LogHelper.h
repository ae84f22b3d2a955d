#pragma once

#include <QString>

#include <optional>

namespace tessary {

// The application log: one plain-text file, "logs__windows__.txt", in the application-support folder.
// Entries go through a queue that one writer thread appends to the file, in order, so callers never wait
// for the disk. Never log secrets: ids, kinds and lengths only.
class LogHelper {
public:
    // Queues one entry stamped with the local time and the application version; true when queued.
    static bool writeInLog(const QString& message);
    static bool log(const QString& message) { return writeInLog(message); }

    // Creates the file with its header when missing; true when it exists afterwards.
    static bool createLogFile();
    // Opens the file for appending and starts the writer; does nothing when already open.
    static void init();
    // Writes out everything queued, then closes the file; the next entry opens it again.
    static void dispose();
    // Waits until every entry queued so far is in the file.
    static void flush();

    static bool logFileExist();
    static QString getFileName();
    static QString getLogFilePath();
    // The whole file, or nothing when it does not exist.
    static std::optional<QString> getContentOfLogFile();
    // Closes the log, deletes the file and opens a fresh one; false when there was no file.
    static bool deleteLogFile();
    // Copies the log into the temporary folder for viewing, so no viewer ever holds the live file open.
    static std::optional<QString> copyForViewing();

    // The exact text of one entry (without the blank line the writer adds after it).
    static QString formatEntry(const QString& message, const QString& localTime, const QString& version);
};

}  // namespace tessary
