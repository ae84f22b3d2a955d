#include "core/services/draevo/DraevoStateHolders.h"

#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::draevo;

TEST(DraevoStateHolders, VaultImagesAccumulateAndReplace) {
    DraevoVaultsCustomImageBytesNotifier images;
    int published = 0;
    images.setListener([&](const DraevoVaultsCustomImageBytesState&) { ++published; });
    EXPECT_FALSE(images.state().imagesBytes);
    images.addImageBytes(QStringLiteral("a"), "1");
    images.addImageBytes(QStringLiteral("b"), "2");
    images.addImageBytes(QStringLiteral("a"), "3");
    ASSERT_TRUE(images.state().imagesBytes);
    EXPECT_EQ(images.state().imagesBytes->size(), 2);
    EXPECT_EQ(images.state().imagesBytes->value(QStringLiteral("a")), QByteArray("3"));
    EXPECT_EQ(published, 3);
}

TEST(DraevoStateHolders, LaunchIntentClearsOnceEveryRequiredKeyWasUsed) {
    AppLaunchIntentController controller;
    controller.emitIntent({QStringLiteral("app"), QStringLiteral("e"), QStringLiteral("v"), false});
    EXPECT_EQ(
        controller.consumeValue<QString>(QStringLiteral("vaultId"), QStringLiteral("v"), {QStringLiteral("entryId")}),
        std::optional<QString>(QStringLiteral("v")));
    ASSERT_TRUE(controller.state());
    // A null value changes nothing.
    EXPECT_FALSE(
        controller.consumeValue<QString>(QStringLiteral("entryId"), std::nullopt, {QStringLiteral("entryId")}));
    ASSERT_TRUE(controller.state());
    controller.consumeValue<QString>(QStringLiteral("entryId"), QStringLiteral("e"), {QStringLiteral("entryId")});
    EXPECT_FALSE(controller.state());
    EXPECT_TRUE(LaunchIntentState{}.isConsumed({}));
}

TEST(DraevoStateHolders, CheckoutStateKeepsTheFlagAcrossNodes) {
    DraevoCheckoutNotifier checkout;
    EXPECT_FALSE(checkout.state().partialConnection);
    checkout.initPamCheckoutMode(std::nullopt);
    EXPECT_EQ(checkout.state().pamCheckoutModeRequiresCheckout, std::optional<bool>(true));
    auto node = std::make_shared<const models::PartialConnectionModel>();
    checkout.setCheckoutPartial(node);
    EXPECT_EQ(checkout.state().partialConnection, node);
    EXPECT_EQ(checkout.state().pamCheckoutModeRequiresCheckout, std::optional<bool>(true));
    checkout.setCheckoutPartial(nullptr);
    EXPECT_FALSE(checkout.state().partialConnection);
    EXPECT_EQ(checkout.state().pamCheckoutModeRequiresCheckout, std::optional<bool>(true));
    checkout.initPamCheckoutMode(false);
    EXPECT_EQ(checkout.state().pamCheckoutModeRequiresCheckout, std::optional<bool>(false));
    EXPECT_EQ((DraevoCheckoutState{node, true}),
              (DraevoCheckoutState{std::make_shared<const models::PartialConnectionModel>(), true}));
}

TEST(DraevoStateHolders, CheckoutPolicyModes) {
    const struct {
        Json data;
        std::optional<bool> mandatory;
    } cases[] = {
        {{{"checkoutPolicy", {{"policy", {{"checkoutMode", 1}}}}}}, false},
        {{{"checkoutPolicy", {{"policy", {{"checkoutMode", 0}}}}}}, false},
        {{{"checkoutPolicy", {{"policy", {{"checkoutMode", 2}}}}}}, true},
        {{{"checkoutPolicy", {{"policy", {{"checkoutMode", 9}}}}}}, true},
        {{{"checkoutPolicy", {{"policy", {{"checkoutMode", nullptr}}}}}}, std::nullopt},
        {{{"checkoutPolicy", {{"other", 1}}}}, std::nullopt},
        {Json::object(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tessary::draevo::DraevoCheckoutNotifier::mandatoryOf(c.data), c.mandatory) << c.data.dump();

    tessary::test::DraevoWorld world;
    world.signIn();
    world.standIn.server.on(
        "GET", QStringLiteral("/api/connections/partial/([^/]+)/resolved-variables"),
        [](const tessary::test::StandInRequest&) {
            return tessary::test::StandInReply::json(tessary::test::envelope(
                {{"id", "root"}, {"data", {{"checkoutPolicy", {{"policy", {{"checkoutMode", 1}}}}}}}}));
        });
    tessary::draevo::DraevoCheckoutNotifier notifier;
    tessary::test::await(notifier.initPamCheckoutModeOf(*world.entries, QStringLiteral("root"), &world.context));
    EXPECT_EQ(notifier.state().pamCheckoutModeRequiresCheckout, false);
    world.offline = true;
    tessary::test::await(notifier.initPamCheckoutModeOf(*world.entries, QStringLiteral("root"), &world.context));
    EXPECT_EQ(notifier.state().pamCheckoutModeRequiresCheckout, true);
}
