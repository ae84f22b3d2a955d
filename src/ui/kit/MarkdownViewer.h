#pragma once

#include <QImage>
#include <QTextBrowser>

#include <functional>

namespace tessary::kit {

// The kit's read-only markdown view (GitHub dialect). Strike-through is rewritten first; only "image:"
// resources load (through the resolver); links open only for http, https and mailto.
class MarkdownViewer : public QTextBrowser {
    Q_OBJECT
public:
    using ImageResolver = std::function<QImage(const QStringList& candidateKeys)>;
    using LinkOpener = std::function<void(const QUrl&)>;

    explicit MarkdownViewer(QWidget* parent = nullptr);

    void setMarkdownText(const QString& markdown);
    QString markdownText() const { return markdown_; }
    void setImageResolver(ImageResolver resolver) { resolver_ = std::move(resolver); }
    // Where safe links go; the system browser by default.
    void setLinkOpener(LinkOpener opener) { opener_ = std::move(opener); }

    QVariant loadResource(int type, const QUrl& name) override;

    // The padding between a code block's bar and its text.
    static constexpr int codePadding = 8;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void decorate();
    void onAnchor(const QUrl& url);

    QString markdown_;
    ImageResolver resolver_;
    LinkOpener opener_;
};

}  // namespace tessary::kit
