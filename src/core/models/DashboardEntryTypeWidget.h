#pragma once

#include "core/models/enums/ServiceEnums.h"

#include <QMap>

namespace tessary::models {

// The entry-type counter behind the dashboards' entry-type chart: a count per entry type, empty when made;
// the dashboards fill it from their entries.
struct DashboardEntryTypeWidget {
    QMap<DashboardEntryType, int> counts;

    // True when every count is 0, and so also when nothing was counted.
    bool isEmpty() const {
        for (const int count : counts)
            if (count != 0)
                return false;
        return true;
    }
};

}  // namespace tessary::models
