#include "ui/kit/IconPickerState.h"

#include <QRegularExpression>

namespace tessary::kit {

namespace {
constexpr int credentialCode = entryTypeCode(EntryType::Credential);
constexpr int groupCode = entryTypeCode(EntryType::Group);
}  // namespace

QRgb IconPickerState::typeDefaultColor(std::optional<int> connectionType) {
    if (connectionType == credentialCode)
        return EntryIcons::credentialColor;
    if (connectionType == groupCode)
        return EntryIcons::yellow;
    return EntryIcons::blue;
}

IconPickerState::IconPickerState(std::optional<int> connectionType, const QString& imageName,
                                 const QString& customImageId, bool dark)
    : type_(connectionType),
      mode_(customImageId.isEmpty() ? Mode::DefaultIcons : Mode::GlobalImages),
      customImageId_(customImageId) {
    EntryIconInput input;
    input.connectionType = connectionType;
    typeIcon_ = connectionType ? EntryIcons::iconByConnectionType(input, EntryIcons::blue).icon : qIcon(0xEA59);
    if (imageName.isEmpty()) {
        selectedIcon_ = 0;
        color_ = typeDefaultColor(connectionType);
        return;
    }
    static const QRegularExpression bracketed(QStringLiteral("^\\[.*\\]$"));
    QString word;
    if (bracketed.match(imageName).hasMatch()) {
        word = imageName.mid(1, imageName.size() - 2);
        selectedIcon_ = 0;
    } else {
        static const QRegularExpression beforeCapital(QStringLiteral("(?=[A-Z])"));
        QStringList parts = imageName.split(beforeCapital);
        if (!parts.isEmpty() && parts.first().isEmpty())
            parts.removeFirst();
        word = parts.isEmpty() ? QString() : parts.last();
        const QString name = parts.mid(0, parts.size() - 1).join(QString());
        if (name.isEmpty()) {
            selectedIcon_ = 0;
        } else {
            const auto& list = EntryIcons::imageList();
            for (int i = 0; i < list.size(); ++i) {
                if (list.at(i).second == name) {
                    selectedIcon_ = i + 1;
                    break;
                }
            }
        }
    }
    if (const auto color = EntryIcons::paletteColor(word, dark))
        color_ = *color;
}

Icon IconPickerState::iconAt(int position) const {
    if (position == 0)
        return typeIcon_;
    return EntryIcons::imageList().at(position - 1).first;
}

void IconPickerState::setImages(const QList<GlobalImage>& images) {
    images_ = images;
    loaded_ = true;
    if (customImageId_.isEmpty())
        return;
    selectedIcon_.reset();
    for (int i = 0; i < images_.size(); ++i) {
        if (images_.at(i).id == customImageId_) {
            selectedImageIndex_ = i;
            selectedImage_ = images_.at(i);
        }
    }
}

void IconPickerState::setPageImages(const QList<GlobalImage>& images) {
    images_ = images;
    loaded_ = true;
    selectedImageIndex_.reset();
}

void IconPickerState::tapIcon(int position) {
    selectedImageIndex_.reset();
    selectedImage_.reset();
    previousIcon_ = selectedIcon_;
    selectedIcon_ = position;
    const int k = position;
    const QRgb c = color_;
    if (k != 0 && ((c == EntryIcons::yellow && type_ == groupCode && previousIcon_ == 0) ||
                   (c == EntryIcons::credentialColor && type_ == credentialCode)))
        color_ = EntryIcons::blue;
    else if (type_ == credentialCode && k == 0 && c != EntryIcons::credentialColor)
        color_ = EntryIcons::credentialColor;
    else if (type_ == groupCode && k == 0 && c != EntryIcons::yellow)
        color_ = EntryIcons::yellow;
}

void IconPickerState::tapImage(int index) {
    if (index < 0 || index >= images_.size())
        return;
    selectedIcon_.reset();
    selectedImageIndex_ = index;
    selectedImage_ = images_.at(index);
}

void IconPickerState::tapSwatch(QRgb color) {
    color_ = color;
}

void IconPickerState::resetToDefault() {
    selectedIcon_ = 0;
    selectedImageIndex_.reset();
    selectedImage_.reset();
    mode_ = Mode::DefaultIcons;
    color_ = typeDefaultColor(type_);
}

QList<QRgb> IconPickerState::swatches() const {
    if (!selectedIcon_)
        return {};
    QList<QRgb> result;
    const bool typeIcon = *selectedIcon_ == 0;
    if (type_ == groupCode && typeIcon)
        result.append(EntryIcons::yellow);
    if (type_ == credentialCode && typeIcon)
        result.append(EntryIcons::credentialColor);
    for (const char* word : {"Blue", "Forest", "Green", "Grey", "Orange", "Purple", "Red", "Royal"})
        result.append(*EntryIcons::paletteColor(QString::fromLatin1(word), false));
    if (!(type_ == groupCode && typeIcon))
        result.append(EntryIcons::yellow);
    return result;
}

IconChoice IconPickerState::choice() const {
    return {selectedIcon_, selectedImage_, color_};
}

}  // namespace tessary::kit
