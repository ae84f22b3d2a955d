#include "ui/desktop/business/SpaceSignInSeams.h"

#include "ui/desktop/lock/DesktopForceBiometric.h"
#include "ui/kit/TextStyles.h"

#include <QLabel>
#include <QPointer>

namespace tessary::ui {

ForceBiometricOpener forceBiometricOpener(QWidget* window, GlobalSettingsController& settings,
                                          EnforcedLockSetup::Hooks hooks, std::optional<QString> dataSourceUrl) {
    return [target = QPointer<QWidget>(window), &settings, hooks = std::move(hooks), url = std::move(dataSourceUrl)](
               const std::optional<models::TessarySettings>& policy, std::function<void()> done) {
        if (!target)
            return;
        DesktopForceBiometric::Inputs inputs;
        inputs.kestrinPolicy = policy;
        inputs.dataSourceUrl = url;
        inputs.onSetupCompleted = std::move(done);
        showDesktopForceBiometric(target, new DesktopForceBiometric(std::move(inputs), settings, hooks));
    };
}

QWidget* makeKestrinMark(int scale, QWidget* parent) {
    QLabel* mark = kit::makeTextLabel(QStringLiteral("Kestrin"), 8 * scale, 700, kit::TextTone::Strong, parent);
    mark->setObjectName(QStringLiteral("kestrinMark"));
    mark->setAlignment(Qt::AlignCenter);
    mark->setWordWrap(false);
    return mark;
}

}  // namespace tessary::ui
