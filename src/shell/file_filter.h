#pragma once

#include <QStringList>

namespace vizadivu {

// A classic filter ("入力ﾌｧｲﾙ (*.KSN)|*.KSN", pairs separated by "|") as Qt name filters,
// each pattern also in lower case: "入力ﾌｧｲﾙ (*.KSN *.ksn)".
QStringList qtFileFilters(const QString& classicFilter);

// The name filters of an open dialog: the tool's own first, then every file.
QStringList openDialogFilters(const QString& classicFilter);

// The extension a save dialog adds to a name typed without one: the first pattern's ("*.KSN"
// gives "KSN"); empty when that pattern names no single extension ("*.*", "*").
QString defaultSuffix(const QString& classicFilter);

} // namespace vizadivu
