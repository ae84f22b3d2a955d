#include "core/models/draevo/GatewayHealth.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(X509CertificateDraevo, TESSARY_X509_CERTIFICATE_DRAEVO, RF::None)
TESSARY_RECORD_DEFINE(QuorvaneGatewayHealth, TESSARY_QUORVANE_GATEWAY_HEALTH, RF::None)
TESSARY_RECORD_DEFINE(DraevoRecordingConnection, TESSARY_DRAEVO_RECORDING_CONNECTION, RF::ExactKeys)

DraevoRecordingConnection::DraevoRecordingConnection() {
    static const Json defaults = {{"customFileName", ""},       {"customPromptForName", false},
                                  {"destination", ""},          {"directoryMode", 0},
                                  {"fileNameMode", 0},          {"mode", 0},
                                  {"sessionRecordingTarget", 0}};
    applyDefaults(recordInfo(), this, defaults);
}

bool DraevoRecordingConnection::requiresLocalRecording() const {
    return mode == SessionRecordingMode::Required && !(sessionRecordingTarget == SessionRecordingTarget::Remote);
}

}  // namespace tessary::models
