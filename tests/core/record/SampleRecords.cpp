#include "SampleRecords.h"

namespace tessary::record::sample {

TESSARY_RECORD_DEFINE(SampleItem, TESSARY_SAMPLE_ITEM, RF::None)
TESSARY_RECORD_DEFINE(SampleNode, TESSARY_SAMPLE_NODE, RF::None)
TESSARY_RECORD_DEFINE(SampleModel, TESSARY_SAMPLE_MODEL, RF::ExactKeys)
TESSARY_RECORD_DEFINE(SampleSettings, TESSARY_SAMPLE_SETTINGS, RF::ExactKeys | RF::Loose)
TESSARY_RECORD_DEFINE(SampleStored, TESSARY_SAMPLE_STORED, RF::None)
TESSARY_RECORD_DEFINE(SampleRow, TESSARY_SAMPLE_STORED, RF::ExactKeys | RF::Loose)
TESSARY_RECORD_DEFINE(SampleOptions, TESSARY_SAMPLE_OPTIONS, RF::ExactKeys | RF::Tolerant)

}  // namespace tessary::record::sample
