#pragma once

#include "core/platform/LocalAuth.h"

#include <QFuture>
#include <QPromise>

#include <memory>
#include <vector>

namespace tessary::test {

// A device whose enrolled kinds the test sets and whose prompts stay open until the test answers them.
class FakeLocalAuth : public LocalAuth {
public:
    QList<BiometricKind> enrolled{BiometricKind::Fingerprint};
    bool supported = true;

    QFuture<bool> isDeviceSupported() override { return QtFuture::makeReadyFuture(supported); }
    QFuture<bool> canCheckBiometrics() override { return QtFuture::makeReadyFuture(supported); }
    QFuture<QList<BiometricKind>> getAvailableBiometrics() override { return QtFuture::makeReadyFuture(enrolled); }
    QFuture<bool> authenticate(const QString& reason) override {
        reasons.append(reason);
        auto prompt = std::make_shared<QPromise<bool>>();
        prompt->start();
        prompts.push_back(prompt);
        return prompt->future();
    }

    // Answers the oldest open prompt.
    void answer(bool passed) {
        auto prompt = prompts.front();
        prompts.erase(prompts.begin());
        prompt->addResult(passed);
        prompt->finish();
    }
    template <typename Error>
    void fail(const Error& error) {
        auto prompt = prompts.front();
        prompts.erase(prompts.begin());
        prompt->setException(std::make_exception_ptr(error));
        prompt->finish();
    }

    QStringList reasons;
    std::vector<std::shared_ptr<QPromise<bool>>> prompts;
};

}  // namespace tessary::test
