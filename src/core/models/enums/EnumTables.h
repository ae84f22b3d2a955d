#pragma once

// The data that hangs off the application enumerations: wizard sequences and titles, route paths, durations,
// stored forms, the next step of a Draevo action and the drop-down entries of three entry-schema enumerations.
#include "core/models/enums/AppEnums.h"
#include "core/models/enums/ServiceEnums.h"
#include "core/models/enums/SetupEnums.h"
#include "core/models/enums/ToolEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/remote/RemoteEnums.h"

#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace tessary::models {

// ---- adding a space ----------------------------------------------------------------------------------------

// The wizard's pages of a flow, in order (empty for flows without a sequence).
std::vector<SetupSpaceStep> stepsOf(SetupFlow flow);
// The title text key of a page (empty for a page without a title).
QString titleKeyOf(SetupSpaceStep step);
// The sign-in pages: moving to one marks the wizard as waiting on a pending step.
bool isSignInStep(SetupSpaceStep step);

// ---- phone routes --------------------------------------------------------------------------------------------

QString routePath(BusinessEntryRoutes route);
QString routePath(DraevoEntryRoutes route);
std::optional<BusinessEntryRoutes> businessRouteFor(const QString& path);
std::optional<DraevoEntryRoutes> draevoRouteFor(const QString& path);

// ---- durations and stored forms ------------------------------------------------------------------------------

std::chrono::milliseconds durationOf(AutoLockTime value);
std::chrono::milliseconds durationOf(BackgroundLockTime value);
// Nothing for `Never`, which starts no timer.
std::optional<std::chrono::milliseconds> durationOf(ClipboardTimer value);
std::chrono::milliseconds durationOf(SearchDelayTime value);
std::chrono::milliseconds durationOf(RevealTimer value);
// The member at a stored position; `fallback` when the position is outside the enumeration.
// Missing counts as Never; a position outside the table as the shortest delay.
ClipboardTimer clipboardTimerAt(std::optional<std::int64_t> position);
AutoLockTime autoLockTimeAt(std::optional<std::int64_t> position);  // missing counts as 30 seconds

// "launchDirectlySoftware" holds the full text form; any other text, or none, is InApp.
StartDirectly startDirectlyFromStored(const std::optional<QString>& stored);
QString storedForm(StartDirectly value);
// "startupLandingPage": "0" (or nothing) the start page, "1" the last used, any other text the data source.
StartupLandingPageType landingPageFromStored(const std::optional<QString>& stored);

// The label key of a usage profile ("UsageProfile_" and the member name).
QString labelKeyOf(draevo::UsageProfile value);
QString labelKeyOf(kestrin::UsageProfile value);

// The variable text the resolver replaces ("$HOST$").
QString variableText(SupportedVariables variable);

// The platform that made a change, as a log row shows it: "Unknown platform" when missing, "Unknown" past
// the table.
QString platformText(std::optional<std::int64_t> code);

// ---- Draevo sessions -----------------------------------------------------------------------------------------

// The step the session opener takes for the server's next action; nothing for Invalid.
std::optional<DraevoOpenSessionNextStep> nextStepOf(DraevoEntryAction action);

// ---- key generator -------------------------------------------------------------------------------------------

// 256, 384 or 521 bits; throws std::invalid_argument for any other size.
EcCurve ecCurveFromKeySize(int bits);

// ---- drop-down entries ---------------------------------------------------------------------------------------

// One entry of an enumeration drop-down: the member's code, its label key ("VPNMode_Manual"), enabled.
struct DropdownEntry {
    std::int64_t value = 0;
    QString label;
    bool enabled = true;
    bool operator==(const DropdownEntry&) const = default;
};

DropdownEntry toDropdown(schema::CredentialSourceMode value);
DropdownEntry toDropdown(schema::VPNCloseMode value);
DropdownEntry toDropdown(schema::VPNMode value);
// Every member of the enumeration, in declaration order.
std::vector<DropdownEntry> vpnModeDropdown();
std::vector<DropdownEntry> vpnCloseModeDropdown();
std::vector<DropdownEntry> credentialSourceModeDropdown();

}  // namespace tessary::models
