#pragma once

#include "core/host/SharedPreferences.h"
#include "ui/kit/KitPreferences.h"

namespace tessary {

// The UI kit's view of the shared preferences (theme, split widths).
class SharedKitPreferences : public kit::KitPreferences {
public:
    explicit SharedKitPreferences(SharedPreferences& preferences) : preferences_(preferences) {}

    std::optional<double> getDouble(const QString& key) const override { return preferences_.getDouble(key); }
    void setDouble(const QString& key, double value) override { preferences_.setDouble(key, value); }
    std::optional<int> getInt(const QString& key) const override {
        const auto value = preferences_.getInt(key);
        return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
    }
    void setInt(const QString& key, int value) override { preferences_.setInt(key, value); }

private:
    SharedPreferences& preferences_;
};

}  // namespace tessary
