/*
 * Turns a classic "description|patterns|…" filter into Qt's form for file dialogs, and takes a
 * save dialog's suffix from its first pattern.
 */
#include "shell/file_filter.h"

namespace vizadivu {

QStringList qtFileFilters(const QString& classicFilter) {
    QStringList filters;
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    // Pairs are read two parts at a time; a trailing description with no patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const qsizetype open = description.indexOf(QLatin1Char('('));
        if (open >= 0) {
            // The description's own "(…)" is cut off, since the pattern list is rebuilt from the
            // second part.
            description = description.left(open).trimmed();
        }
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << pattern.trimmed();
            // A pattern already in lower case, such as "*.ksn" or "*", is listed once.
            if (pattern.trimmed().toLower() != pattern.trimmed()) {
                patterns << pattern.trimmed().toLower();
            }
        }
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

QStringList openDialogFilters(const QString& classicFilter) {
    return qtFileFilters(classicFilter) << QStringLiteral("すべてのファイル (*)");
}

QString defaultSuffix(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    if (parts.size() < 2) {
        return {};
    }
    const QString pattern = parts[1].split(QLatin1Char(';')).constFirst().trimmed();
    if (!pattern.startsWith(QStringLiteral("*."))) {
        return {};
    }
    const QString suffix = pattern.mid(2);
    // "*.tar.gz" contains a dot and "*.*" a star, so neither gives a suffix.
    const bool plain = !suffix.isEmpty() && !suffix.contains(QLatin1Char('*')) &&
                       !suffix.contains(QLatin1Char('?')) && !suffix.contains(QLatin1Char('.'));
    return plain ? suffix : QString();
}

} // namespace vizadivu
