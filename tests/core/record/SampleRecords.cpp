#include "SampleRecords.h"

namespace tessary::record::sample {

TESSARY_RECORD_DEFINE(SampleItem, TESSARY_SAMPLE_ITEM, RF::None)
TESSARY_RECORD_DEFINE(SampleNode, TESSARY_SAMPLE_NODE, RF::None)
TESSARY_RECORD_DEFINE(SampleModel, TESSARY_SAMPLE_MODEL, RF::ExactKeys)

}  // namespace tessary::record::sample
