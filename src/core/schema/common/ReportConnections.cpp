#include "core/schema/common/ReportConnections.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(SNMPReportConnection, TESSARY_SNMP_REPORT_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(InventoryReportConnection, TESSARY_INVENTORY_REPORT_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(DataReportConnection, TESSARY_DATA_REPORT_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(DataReportParameter, TESSARY_DATA_REPORT_PARAMETER, RF::None)
TESSARY_RECORD_DEFINE(ReportToolConnection, TESSARY_REPORT_TOOL_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(StatsConnection, TESSARY_STATS_CONNECTION, RF::EmptyTwin)

}  // namespace tessary::schema
