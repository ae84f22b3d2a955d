#include "core/platform/OsLogon.h"

#include <QByteArray>
#include <QtConcurrent>

#include <security/pam_appl.h>

#include <pwd.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace tessary {

namespace {

// The typed password, answered once to the first hidden prompt. Visible prompts get the user name;
// information and error messages need no answer.
struct Conversation {
    const char* password;
    bool answered = false;
};

int converse(int count, const struct pam_message** messages, struct pam_response** responses, void* data) {
    auto* conversation = static_cast<Conversation*>(data);
    if (count <= 0)
        return PAM_CONV_ERR;
    auto* replies = static_cast<pam_response*>(std::calloc(static_cast<std::size_t>(count), sizeof(pam_response)));
    if (!replies)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        if (messages[i]->msg_style == PAM_PROMPT_ECHO_OFF) {
            if (conversation->answered) {
                // A second password prompt would be a second attempt: refuse it.
                for (int j = 0; j < i; ++j) {
                    if (replies[j].resp) {
                        sodium_memzero(replies[j].resp, std::strlen(replies[j].resp));
                        std::free(replies[j].resp);
                    }
                }
                std::free(replies);
                return PAM_CONV_ERR;
            }
            replies[i].resp = strdup(conversation->password);
            conversation->answered = true;
        }
    }
    *responses = replies;
    return PAM_SUCCESS;
}

}  // namespace

bool PamOsLogon::verifyBlocking(const QString& serviceName, const QString& password, std::atomic<int>* attempts) {
    const passwd* account = getpwuid(getuid());
    if (!account || !account->pw_name)
        throw OsLogonError(QStringLiteral("The current user has no account name"));
    const QByteArray user(account->pw_name);
    QByteArray secret = password.toUtf8();
    Conversation conversation{secret.constData()};
    const pam_conv conv{&converse, &conversation};
    pam_handle_t* handle = nullptr;
    const QByteArray service = serviceName.toUtf8();
    const int started = pam_start(service.constData(), user.constData(), &conv, &handle);
    if (started != PAM_SUCCESS || !handle) {
        sodium_memzero(secret.data(), static_cast<std::size_t>(secret.size()));
        throw OsLogonError(QStringLiteral("PAM could not start (code %1)").arg(started));
    }
    if (attempts)
        ++*attempts;
    int result = pam_authenticate(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    if (result == PAM_SUCCESS)
        result = pam_acct_mgmt(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    pam_end(handle, result);
    sodium_memzero(secret.data(), static_cast<std::size_t>(secret.size()));
    return result == PAM_SUCCESS;
}

QFuture<bool> PamOsLogon::verifyPassword(const QString& password) {
    // An empty password never logs on, and asking PAM would count as a failed logon.
    if (password.isEmpty())
        return QtFuture::makeReadyFuture(false);
    return QtConcurrent::run([service = serviceName_, password, attempts = attempts_] {
        return verifyBlocking(service, password, attempts.get());
    });
}

}  // namespace tessary
