#include "core/models/OtpOptionTables.h"

#include <array>
#include <utility>

namespace tessary::models {

namespace {

using Option = std::pair<const char*, const char*>;  // label (a text key, or "SHA1" as it stands), value

template <std::size_t N>
QList<DropdownValue> optionsOf(const std::array<Option, N>& table) {
    QList<DropdownValue> options;
    options.reserve(static_cast<qsizetype>(N));
    for (const auto& [label, value] : table)
        options.append(DropdownValue{QString::fromLatin1(label), QString::fromLatin1(value)});
    return options;
}

constexpr std::array<Option, 3> kHashAlgorithms{{
    {"SHA1", "0"},
    {"OTPHashAlgorithm_SHA256", "1"},
    {"OTPHashAlgorithm_SHA512", "2"},
}};

constexpr std::array<Option, 2> kCodeSizes{{
    {"OTPCodeSize_Six", "0"},
    {"OTPCodeSize_Eight", "1"},
}};

constexpr std::array<Option, 7> kUsages{{
    {"OTPCombineMode_None", "0"},
    {"OTPCombineMode_Append", "1"},
    {"OTPCombineMode_Prepend", "2"},
    {"OTPCombineMode_SessionSpecific", "3"},
    {"OTPCombineMode_Inherited", "4"},
    {"OTPCombineMode_AppendToUsername", "5"},
    {"OTPCombineMode_PrependToUsername", "6"},
}};

}  // namespace

QList<DropdownValue> OTPHashAlgorithmHelper::getOTPHashAlgorithmDropdown() {
    return optionsOf(kHashAlgorithms);
}

QList<DropdownValue> OTPCodeSizeHelper::getOTPCodeSizeDropdown() {
    return optionsOf(kCodeSizes);
}

QList<DropdownValue> OTPUsageHelper::getOTPUsageDropdown() {
    return optionsOf(kUsages);
}

}  // namespace tessary::models
