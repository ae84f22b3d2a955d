#pragma once

#include <QPlainTextEdit>
#include <QWidget>

#include <functional>

namespace tessary::kit {

// A plain code editor with a line-number gutter and PowerShell highlighting; Ctrl+/ comments or
// uncomments the selected lines with "# ".
class CodeEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget* parent = nullptr);
    int gutterWidth() const;
    void toggleComment();
    void paintGutter(QPaintEvent* event);

    // The comment rule as a pure function: every line gets "# " unless all of them already have it, in
    // which case it is taken off.
    static QString toggledComment(const QString& lines);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void markFrame(bool focused);

    QWidget* gutter_;
};

// The script field of custom VPN entries: the label, Open and Save buttons and a 200-high code editor.
// Open and Save go through the caller's file choosers (".ps1", ".psm1", ".psd1").
class ScriptFieldTile : public QWidget {
    Q_OBJECT
public:
    using PathChooser = std::function<QString()>;
    ScriptFieldTile(const QString& labelKey, PathChooser openPath, PathChooser savePath, QWidget* parent = nullptr);

    CodeEditor* editor() const { return editor_; }
    // Replaces the text with the file's content; false when the file cannot be read (the text stays).
    bool importFile(const QString& path);
    // Writes the whole text to the file (missing folders are created); false when it cannot be written.
    bool exportFile(const QString& path);

private:
    CodeEditor* editor_;
    PathChooser openPath_;
    PathChooser savePath_;
};

}  // namespace tessary::kit
