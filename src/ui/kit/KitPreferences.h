#pragma once

#include <QString>

#include <map>
#include <optional>

namespace tessary::kit {

// The few preferences the kit reads and writes ("splitNavWidth", "themeValue", "treeviewSize"). The
// application plugs its shared preferences in; tests use the in-memory store.
class KitPreferences {
public:
    virtual ~KitPreferences() = default;
    virtual std::optional<double> getDouble(const QString& key) const = 0;
    virtual void setDouble(const QString& key, double value) = 0;
    virtual std::optional<int> getInt(const QString& key) const = 0;
    virtual void setInt(const QString& key, int value) = 0;
};

class MemoryPreferences : public KitPreferences {
public:
    std::optional<double> getDouble(const QString& key) const override {
        const auto it = doubles_.find(key);
        return it == doubles_.end() ? std::nullopt : std::optional<double>(it->second);
    }
    void setDouble(const QString& key, double value) override { doubles_[key] = value; }
    std::optional<int> getInt(const QString& key) const override {
        const auto it = ints_.find(key);
        return it == ints_.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void setInt(const QString& key, int value) override { ints_[key] = value; }

private:
    std::map<QString, double> doubles_;
    std::map<QString, int> ints_;
};

}  // namespace tessary::kit
