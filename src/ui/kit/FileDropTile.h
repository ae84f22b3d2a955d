#pragma once

#include <QFileInfo>
#include <QWidget>

#include <functional>
#include <optional>

class QMimeData;

namespace tessary::kit {

// "0 Byte" below one byte, else the size in steps of 1024 with the units Bytes, KB, MB, GB, TB.
QString formatFileSize(qint64 bytes);

// The first dropped item that is a local file, or nothing (text and non-file addresses do not count).
std::optional<QString> droppedLocalFile(const QMimeData* data);

// The file field of desktop forms: a dashed drop zone that takes a file dragged from the desktop or opens
// the caller's picker on click; once a file is chosen, a box with its name, size and a remove button.
// The tile never keeps a file: it reports it and the caller gives it the new file.
class FileDropTile : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString label;  // text key of the read-only view
        bool canEdit = true;
        bool required = false;
        std::optional<qint64> fileSize;
        std::function<void(const QString& path)> onFileDropped;  // none refuses drops
        std::function<void()> onPickFile;                        // none disables the click
        std::function<void()> onRemove;
    };
    FileDropTile(const QString& filePath, Options options, QWidget* parent = nullptr);

    bool isDragging() const { return dragging_; }
    QString sizeText() const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool accepts() const { return options_.onFileDropped && options_.canEdit; }
    void setDragging(bool dragging);

    QString path_;
    Options options_;
    QWidget* zone_ = nullptr;
    bool dragging_ = false;
};

}  // namespace tessary::kit
