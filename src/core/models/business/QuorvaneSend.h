#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// What a secure send says about its file: the encrypted name and the plain length in bytes.
#define TESSARY_PAYLOAD_FILE_INFO(X)     \
    X(Text, name, "name", F::None, void) \
    X(Integer, size, "size", F::None, void)

struct PayloadFileInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_PAYLOAD_FILE_INFO)
    TESSARY_RECORD(PayloadFileInfo)
};

// The record of one send on the instance (who sent what to whom, how).
#define TESSARY_QUORVANE_SEND_LOGS(X)                        \
    X(Text, senderId, "senderId", F::None, void)             \
    X(Text, senderName, "senderName", F::None, void)         \
    X(Text, recipientEmail, "recipientEmail", F::None, void) \
    X(Text, recipientName, "recipientName", F::None, void)   \
    X(Integer, shareMethod, "shareMethod", F::None, void)    \
    X(Text, vaultId, "vaultId", F::None, void)               \
    X(Text, entryId, "entryId", F::None, void)

struct QuorvaneSendLogs {
    TESSARY_RECORD_MEMBERS(TESSARY_QUORVANE_SEND_LOGS)
    TESSARY_RECORD(QuorvaneSendLogs)
};

// The secret being sent and how. "content" is the secret until it is encrypted; "passphrase" is the
// passphrase until encryption replaces it with the derivation parameters.
#define TESSARY_QUORVANE_SEND_EMAIL_MODEL(X)                 \
    X(Text, content, "content", F::Secret, void)             \
    X(Text, passphrase, "passphrase", F::Secret, void)       \
    X(Text, sender, "sender", F::None, void)                 \
    X(Text, recipientEmail, "recipientEmail", F::None, void) \
    X(Any, recipientKeys, "recipientKeys", F::None, void)    \
    X(Integer, expiration, "expiration", F::None, void)

struct QuorvaneSendEmailModel {
    TESSARY_RECORD_MEMBERS(TESSARY_QUORVANE_SEND_EMAIL_MODEL)
    TESSARY_RECORD(QuorvaneSendEmailModel)
};

}  // namespace tessary::models
