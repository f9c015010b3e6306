/*
 * Runs the save dialog, then completes a bare name from the filter.
 */
#include "savefilename.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

QString askSaveFileName(QWidget *parent, const QString &title, const QString &proposed, const QString &filter)
{
    const QString chosen = QFileDialog::getSaveFileName(parent, title, proposed, filter);
    // "Images (*.png *.jpg)" captures "png"; "*.*" does not match, and the name stays as chosen.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch suffix = pattern.match(filter);
    if (chosen.isEmpty() || !suffix.hasMatch() || !QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    return chosen + QLatin1Char('.') + suffix.captured(1);
}
