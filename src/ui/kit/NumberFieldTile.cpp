#include "ui/kit/NumberFieldTile.h"

#include "core/i18n/Translate.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/NumberFieldLogic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tessary::kit {

namespace {
TextFieldTile::Options withSuffix(TextFieldTile::Options options, QWidget* suffix) {
    options.suffix = suffix;
    options.maxLines = 1;
    return options;
}
}  // namespace

NumberFieldTile::NumberFieldTile(Options options, Bounds bounds, const QString& unitsKey, QWidget* parent)
    : TextFieldTile(withSuffix(std::move(options), new QWidget), parent), bounds_(bounds) {
    QLineEdit* edit = lineEdit();
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    QWidget* suffix = TextFieldTile::suffix();
    auto* row = new QHBoxLayout(suffix);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    if (!unitsKey.isEmpty()) {
        auto* units = new QLabel(translate(unitsKey), suffix);
        units->setProperty("kitRole", QStringLiteral("subtitle"));
        row->addWidget(units);
    }
    auto* steps = new QVBoxLayout;
    steps->setSpacing(0);
    up_ = new IconButton(qIcon(59686), QStringLiteral("up"), suffix, 14);
    up_->setObjectName(QStringLiteral("stepUp"));
    up_->setFixedSize(20, 16);
    down_ = new IconButton(qIcon(59675), QStringLiteral("down"), suffix, 14);
    down_->setObjectName(QStringLiteral("stepDown"));
    down_->setFixedSize(20, 16);
    steps->addWidget(up_);
    steps->addWidget(down_);
    row->addLayout(steps);
    edit->setTextMargins(0, 0, suffix->sizeHint().width() + 6, 0);

    connect(up_, &QPushButton::clicked, this, [this] { step(true); });
    connect(down_, &QPushButton::clicked, this, [this] { step(false); });
    connect(this, &TextFieldTile::changed, this, [this](const QString& typed) {
        const QString corrected = NumberFieldLogic::clampText(typed, bounds_.min, bounds_.max);
        if (corrected != typed)
            setText(corrected);
        Q_EMIT valueChanged(corrected);
    });
}

void NumberFieldTile::step(bool up) {
    if (isReadOnly())
        return;
    const auto next =
        up ? NumberFieldLogic::stepUp(text(), bounds_.max) : NumberFieldLogic::stepDown(text(), bounds_.min);
    if (!next)
        return;
    setText(*next);
    Q_EMIT valueChanged(*next);
}

}  // namespace tessary::kit
