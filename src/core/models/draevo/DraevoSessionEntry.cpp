#include "core/models/draevo/DraevoSessionEntry.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(DraevoVPNDetail, TESSARY_DRAEVO_VPN_DETAIL, RF::ExactKeys)
TESSARY_RECORD_DEFINE(DraevoRDPConfiguredEntry, TESSARY_DRAEVO_RDP_CONFIGURED_ENTRY, RF::ExactKeys)

namespace {

// Every enumeration member of `info` at code 0 unless given.
void enumsAtZero(const record::RecordInfo& info, Json& defaults) {
    for (const record::Field& f : info.fields()) {
        if (f.kind == record::Kind::Enum && !defaults.contains(std::string(f.key)))
            defaults[std::string(f.key)] = 0;
    }
}

}  // namespace

DraevoVPNDetail::DraevoVPNDetail() {
    static const Json defaults = [] {
        Json d = blankDefaults(recordInfo());
        d["adapterAfterIPDelayMilliseconds"] = -1;
        d["adapterIPWaitTime"] = -1;
        d["autofillDelay"] = 1000;
        d["terminalPrivateKeyPassPhraseDelay"] = 1000;
        d["terminalHostPort"] = 22;
        for (const char* key : {"isAfterConnectCommandEnabled", "isBeforeDisconnectCommandEnabled", "useUnifiedVPN",
                                "terminalPrivateKeyPromptForPassPhrase"})
            d[key] = true;
        enumsAtZero(recordInfo(), d);
        return d;
    }();
    applyDefaults(recordInfo(), this, defaults);
}

DraevoRDPConfiguredEntry::DraevoRDPConfiguredEntry() {
    static const Json defaults = [] {
        Json d = blankDefaults(recordInfo(), {"otpRecoveryCodeItems"});
        d["otpTimeStep"] = 30;
        d["afterLoginDelay"] = 500;
        d["port"] = 3389;
        for (const char* key : {"bandWidthAutoDetect", "barPinned", "compression", "desktopBackground",
                                "displayConnectionBar", "networkLevelAuthentication", "persistentBitmapCaching",
                                "showContentWhileDragging", "usesClipboard", "usesHardDrives", "usesSerialPorts"})
            d[key] = true;
        d["otpSourceMode"] = static_cast<std::int64_t>(schema::CredentialSourceMode::None);
        d["gatewayCredentialsSource"] = static_cast<std::int64_t>(schema::RDPGatewayCredentialsSource::AskMeLater);
        enumsAtZero(recordInfo(), d);
        return d;
    }();
    applyDefaults(recordInfo(), this, defaults);
}

}  // namespace tessary::models
