#pragma once

#include <QString>

// The workbench's short date form: month and day in Beijing time ("8月27日"), for ISO-8601 instants
// and for day strings (yyyy-MM-dd). Any other text comes back unchanged, so a label never disappears.
namespace WorkbenchDateLabels {

QString label(const QString& text);

} // namespace WorkbenchDateLabels
