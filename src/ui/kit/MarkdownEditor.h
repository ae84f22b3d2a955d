#pragma once

#include "ui/kit/MarkdownViewer.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class QPlainTextEdit;
class QStackedWidget;
class QToolButton;

namespace tessary::kit {

class IconButton;

// The desktop markdown editor: a toolbar (heading menu, insert buttons, mode toggle) over either a plain
// editor or the rendered preview. It edits the caller's text in place and stores nothing itself.
class MarkdownEditor : public QFrame {
    Q_OBJECT
public:
    explicit MarkdownEditor(QWidget* parent = nullptr, bool isDraevo = false);

    QPlainTextEdit* editor() const { return editor_; }
    MarkdownViewer* preview() const { return preview_; }
    QString text() const;
    void setText(const QString& text);
    bool isPreview() const { return previewMode_; }
    void setPreview(bool preview);

    // Inserts the snippet of a toolbar button (by name) as the button would; ignored in preview mode.
    void insertSnippet(const QString& name);
    void chooseHeading(int level);

    // The body of the add-image form: given a callback that receives the chosen image id, it returns the
    // picker control. Without one the form only asks for a name.
    using ImagePicker = std::function<QWidget*(std::function<void(const QString& id)> onSelected)>;
    void setImagePicker(ImagePicker picker) { imagePicker_ = std::move(picker); }
    IconButton* button(const QString& name) const;

Q_SIGNALS:
    void textChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addImage();
    void refreshEnabled();

    QPlainTextEdit* editor_;
    MarkdownViewer* preview_;
    QStackedWidget* stack_;
    QToolButton* heading_;
    IconButton* toggle_;
    QList<IconButton*> inserts_;
    bool previewMode_ = false;
    bool isDraevo_;
    ImagePicker imagePicker_;
    QString selectedImageId_;
};

}  // namespace tessary::kit
