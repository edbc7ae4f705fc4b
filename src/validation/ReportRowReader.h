#pragma once
#include "validation/ReportValues.h"

namespace kt::db { class Recordset; }

namespace kt {

// Reads the current row of a Reports recordset into ReportValues: yes/no fields as flags,
// marks and counts as numbers (Null kept), dates as report date texts (Null kept). The
// places of the fields are looked up once per recordset.
class ReportRowReader {
public:
    explicit ReportRowReader(const db::Recordset& rs);
    ReportValues Read(const db::Recordset& rs) const;

private:
    int columns_[64];
};

} // namespace kt
