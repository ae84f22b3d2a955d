#pragma once

#include "ui/kit/EntryIcons.h"

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

namespace tessary::kit {

// A global image of a space: a picture stored with the space that an entry may show instead of an icon.
struct GlobalImage {
    QString id;
    QString name;
    QByteArray picture;
    friend bool operator==(const GlobalImage&, const GlobalImage&) = default;
};

// What the picker hands back on "Select": at most one of the icon position and the image.
struct IconChoice {
    std::optional<int> iconIndex;
    std::optional<GlobalImage> image;
    QRgb color;
};

// The working state of the entry icon picker and its rules, without widgets.
class IconPickerState {
public:
    enum class Mode { DefaultIcons, GlobalImages };

    IconPickerState(std::optional<int> connectionType, const QString& imageName, const QString& customImageId,
                    bool dark);

    static QRgb typeDefaultColor(std::optional<int> connectionType);

    Mode mode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }
    std::optional<int> selectedIconIndex() const { return selectedIcon_; }
    QRgb selectedColor() const { return color_; }
    std::optional<int> selectedImageIndex() const { return selectedImageIndex_; }
    const QList<GlobalImage>& images() const { return images_; }
    bool isLoaded() const { return loaded_; }
    const QString& customImageId() const { return customImageId_; }

    // The 171 positions: 0 is the type icon, 1 to 170 the default set.
    int iconCount() const { return 171; }
    Icon iconAt(int position) const;

    void setImages(const QList<GlobalImage>& images);
    // A later page of a paged source: no cell is highlighted, the chosen image stays chosen.
    void setPageImages(const QList<GlobalImage>& images);
    void tapIcon(int position);
    void tapImage(int index);
    void tapSwatch(QRgb color);
    void resetToDefault();

    // The swatches of the colour column, top to bottom; empty while no icon is selected.
    QList<QRgb> swatches() const;

    IconChoice choice() const;

private:
    std::optional<int> type_;
    Icon typeIcon_;
    Mode mode_;
    std::optional<int> selectedIcon_;
    std::optional<int> previousIcon_;
    QRgb color_ = EntryIcons::blue;
    QList<GlobalImage> images_;
    std::optional<int> selectedImageIndex_;
    std::optional<GlobalImage> selectedImage_;
    QString customImageId_;
    bool loaded_ = false;
};

}  // namespace tessary::kit
