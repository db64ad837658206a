#pragma once

#include <QStringList>

namespace vizadivu {

// A classic filter ("入力ﾌｧｲﾙ (*.KSN)|*.KSN", pairs separated by "|") as Qt name filters,
// each pattern also in lower case: "入力ﾌｧｲﾙ (*.KSN *.ksn)".
QStringList qtFileFilters(const QString& classicFilter);

} // namespace vizadivu
