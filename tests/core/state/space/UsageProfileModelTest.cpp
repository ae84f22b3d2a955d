#include "core/state/space/FormItemsNotifier.h"
#include "core/state/space/SystemMessageNotifier.h"
#include "core/state/space/TrayNotifier.h"
#include "core/state/space/UsageProfileModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace tessary::test {
namespace {

using state::UsageProfileModel;
using P = UsageProfileModel::Profile;

struct RecomputeCase {
    const char* name;
    std::function<void(UsageProfileModel&)> steps;
    bool businessUser;
};
void PrintTo(const RecomputeCase& c, std::ostream* os) {
    *os << c.name;
}

class UsageProfileRecompute : public ::testing::TestWithParam<RecomputeCase> {};

TEST_P(UsageProfileRecompute, GivesTheRecordInForce) {
    UsageProfileModel model;
    QSignalSpy refreshed(&model, &UsageProfileModel::viewsRefreshed);
    GetParam().steps(model);
    ASSERT_TRUE(model.profile());
    EXPECT_EQ(model.isBusinessUser(), GetParam().businessUser);
    EXPECT_GE(refreshed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsageProfileRecompute,
    ::testing::Values(RecomputeCase{"DefaultFollowsBusinessInstance",
                                    [](auto& m) {
                                        m.updateSystemProfile(P::BusinessUser);
                                        m.updateUserprofile(P::Default);
                                    },
                                    true},
                      RecomputeCase{"DefaultWithoutInstance", [](auto& m) { m.updateUserprofile(P::Default); }, true},
                      // A stored Default counts as IT professional once the instance's profile changes.
                      RecomputeCase{"InstanceChangesAfterDefault",
                                    [](auto& m) {
                                        m.updateUserprofile(P::Default);
                                        m.updateSystemProfile(P::BusinessUser);
                                    },
                                    false},
                      RecomputeCase{"ItProfessionalWhateverTheInstance",
                                    [](auto& m) {
                                        m.updateSystemProfile(P::BusinessUser);
                                        m.updateUserprofile(P::ITProfessional);
                                    },
                                    false},
                      RecomputeCase{"InstanceAloneWithoutUser", [](auto& m) { m.updateSystemProfile(P::BusinessUser); },
                                    true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(UsageProfileModelTest, RecordFlagsFollowTheProfile) {
    UsageProfileModel model;
    model.updateUserprofile(P::BusinessUser);
    const auto& business = std::get<models::BusinessUserUsageProfile>(*model.profile());
    EXPECT_EQ(business.dashboardEnabled, false);
    EXPECT_EQ(business.folderTypeEnabled, std::nullopt);  // absent: readers count it as enabled
    model.updateUserprofile(P::ITProfessional);
    EXPECT_EQ(std::get<models::ITProfessionalUsageProfile>(*model.profile()).dashboardEnabled, true);
}

TEST(UsageProfileModelTest, CodesMapToProfiles) {
    EXPECT_EQ(UsageProfileModel::fromCode(1), P::ITProfessional);
    EXPECT_EQ(UsageProfileModel::fromCode(2), P::BusinessUser);
    EXPECT_EQ(UsageProfileModel::fromCode(0), P::Default);
    EXPECT_EQ(UsageProfileModel::fromCode(5), P::Default);
    EXPECT_EQ(UsageProfileModel::fromCode(std::nullopt), P::Default);
}

TEST(UsageProfileModelTest, SameRecordTellsViewsButNotListeners) {
    UsageProfileModel model;
    model.updateUserprofile(P::ITProfessional);
    QSignalSpy changed(&model, &UsageProfileModel::changed);
    QSignalSpy refreshed(&model, &UsageProfileModel::viewsRefreshed);
    model.updateSystemProfile(P::BusinessUser);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(refreshed.count(), 1);
}

// The small holders tell listeners of a real change only.
TEST(SmallNotifiersTest, TellOnlyRealChanges) {
    state::SystemMessageNotifier message;
    QSignalSpy messageChanged(&message, &state::SystemMessageNotifier::changed);
    message.setIsVisible(false);
    message.setIsVisible(true);
    message.setIsVisible(true);
    EXPECT_EQ(messageChanged.count(), 1);

    state::TrayNotifier tray;
    QSignalSpy trayChanged(&tray, &state::TrayNotifier::changed);
    EXPECT_FALSE(tray.unlockInProgress());
    tray.setUnlockInProgress(false);  // absent counts as false, but now it is known
    tray.setView(models::TrayView::Empty);
    tray.setView(models::TrayView::Locked);
    tray.setTransferKey(QByteArray("key"));
    EXPECT_EQ(trayChanged.count(), 2);
    EXPECT_EQ(tray.view(), models::TrayView::Locked);

    state::FormItemsNotifier form;
    QSignalSpy formChanged(&form, &state::FormItemsNotifier::changed);
    form.setNavigatorPageIndex(0);
    form.setNavigatorPageIndex(2);
    form.setPrimaryActionEnabled(true);
    form.setDeleteEnabled(true);
    form.setDeleteEnabled(true);
    EXPECT_EQ(formChanged.count(), 3);
}

}  // namespace
}  // namespace tessary::test
