#pragma once

#include "core/record/Box.h"
#include "core/record/RecordEngine.h"
#include "core/record/RecordRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace tessary::test {

// The document an empty record writes: how many keys, which comes first and which last, and (for a record
// without defaults) every value null.
inline void expectEmptyRecordShape(const record::RecordInfo& info, std::size_t keys, const char* first,
                                   const char* last, bool allNull = true) {
    SCOPED_TRACE(info.name());
    record::BoxSlot empty;
    const Json doc = record::write(info, empty.emplaceRaw(&info));
    ASSERT_FALSE(doc.empty());
    EXPECT_EQ(doc.size(), keys);
    EXPECT_EQ(doc.begin().key(), std::string(first));
    EXPECT_EQ((--doc.end()).key(), std::string(last));
    if (!allNull)
        return;
    for (const auto& [key, value] : doc.items()) {
        EXPECT_TRUE(value.is_null()) << key;
    }
}

}  // namespace tessary::test
