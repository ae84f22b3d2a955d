// The shape of each record's document as its definition states it: the number of keys an empty record
// writes, and the first and last of them.
#include "core/record/RecordRegistry.h"
#include "core/schema/Connection.h"
#include "support/RecordShapes.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::record;

namespace {

struct Shape {
    const char* record;
    std::size_t keys;
    const char* first;
    const char* last;
};

const Shape kShapes[] = {
    {"Connection", 516, "UnknownProperties", "HasXWindow"},
    {"ConnectionMetaInformation", 169, "UnknownProperties", "IsEmpty"},
    {"BaseConnectionOverride", 160, "AudioQualityMode", "WebBrowserApplication"},
    {"ConnectionEvents", 108, "UnknownProperties", "IsEmpty"},
    {"CustomParameters", 51, "ExtraParametersData", "IsEmpty"},
    {"KestrinConnection", 10, "UnknownProperties", "Version"},
    {"KestrinEntryPermission", 23, "AddEntries", "ViewRecordings"},
    {"PamCheckoutPolicy", 18, "AllowCheckoutOwnerAsApprover", "Name"},
    {"ContactLinkHistory", 6, "ContactLinkID", "EndDateTime"},
    {"SensitiveItem", 2, "hasSensitiveData", "sensitiveData"},
    {"AgentConnection", 1, "UnknownProperties", "UnknownProperties"},
    {"ConnectionLogEntity", 64, "CanModify", "Version"},
    {"PamConnection", 60, "UnknownProperties", "IsEmpty"},
    {"CyberArkDashboardConnection", 36, "UnknownProperties", "IsEmpty"},
};

}  // namespace

TEST(Shape, EmptyRecordsWriteTheirStatedKeys) {
    for (const Shape& s : kShapes) {
        const RecordInfo* info = findRecord(s.record);
        ASSERT_NE(info, nullptr) << s.record;
        // SensitiveItem has a default, so its empty document is not all null.
        test::expectEmptyRecordShape(*info, s.keys, s.first, s.last, s.record != std::string_view("SensitiveItem"));
    }
}
