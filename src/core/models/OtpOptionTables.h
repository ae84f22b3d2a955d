#pragma once

#include "core/common/DropdownValue.h"

#include <QList>

namespace tessary::models {

// The option lists of the one-time-password settings of the entry forms. Each call answers a new list.
struct OTPHashAlgorithmHelper {
    static QList<DropdownValue> getOTPHashAlgorithmDropdown();
};

struct OTPCodeSizeHelper {
    static QList<DropdownValue> getOTPCodeSizeDropdown();
};

struct OTPUsageHelper {
    static QList<DropdownValue> getOTPUsageDropdown();
};

}  // namespace tessary::models
