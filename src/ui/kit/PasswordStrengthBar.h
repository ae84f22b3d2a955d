#pragma once

#include <QColor>
#include <QWidget>

#include <array>
#include <optional>

namespace tessary::kit {

// The password quality scale with its levels 0 to 8.
enum class PasswordQuality { NoRating, PopularPassword, Forbidden, VeryWeak, Weak, Good, Strong, VeryStrong, Perfect };

struct PasswordStrength {
    static int level(PasswordQuality quality) { return static_cast<int>(quality); }
    static QString labelKey(PasswordQuality quality);
    static QColor color(PasswordQuality quality);
    // Which of the five segments show the strength colour: 1 always, then 2 from level 4, 3 from 5, 4
    // from 6 and 5 from 7.
    static std::array<bool, 5> litSegments(PasswordQuality quality);
};

// Five segments in the colour of the strength with its name under them; nothing without a strength.
class PasswordStrengthBar : public QWidget {
    Q_OBJECT
public:
    explicit PasswordStrengthBar(QWidget* parent = nullptr);
    void setStrength(std::optional<PasswordQuality> quality);
    std::optional<PasswordQuality> strength() const { return quality_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<PasswordQuality> quality_;
};

}  // namespace tessary::kit
