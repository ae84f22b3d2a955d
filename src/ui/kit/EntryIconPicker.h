#pragma once

#include "ui/kit/IconPickerState.h"

#include <QFuture>
#include <QWidget>

#include <functional>

class QGridLayout;
class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace tessary::kit {

class EntryFormMenuTile;
class IconButton;
class ImagePager;

// The body of the entry icon picker: mode menu, the grid of the type icon and the 170 default icons with
// the colour column, or the grid of the space's global images. Reset, Cancel and Select close it; only
// Select reports, through the callback, after the picker has closed.
class EntryIconPicker : public QWidget {
    Q_OBJECT
public:
    using Callback = std::function<void(const IconChoice&)>;

    EntryIconPicker(IconPickerState state, Callback onSelected, QWidget* parent = nullptr);

    // Opens the picker as the 950 by 625 modal form "lblImageList" over a window.
    static EntryIconPicker* open(QWidget* window, IconPickerState state, Callback onSelected);

    IconPickerState& state() { return state_; }
    void setImages(const QList<GlobalImage>& images);
    void refresh();

    // The Draevo variant: global images come from a server ten at a time, under a pager. Loads the first
    // page (the one holding the entry's custom image, when it has one).
    void setPager(ImagePager* pager);

private:
    void buildIcons();
    void buildSwatches();
    void buildImages();

    IconPickerState state_;
    Callback onSelected_;
    QStackedLayout* body_ = nullptr;
    QWidget* iconGrid_ = nullptr;
    QVBoxLayout* swatchColumn_ = nullptr;
    QWidget* imageGrid_ = nullptr;
    EntryFormMenuTile* defaultRow_ = nullptr;
    EntryFormMenuTile* imagesRow_ = nullptr;
    ImagePager* pager_ = nullptr;
    QWidget* pagerRow_ = nullptr;
    QList<IconButton*> pagerButtons_;
    QLabel* pageText_ = nullptr;
};

}  // namespace tessary::kit
