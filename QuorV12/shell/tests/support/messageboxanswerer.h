#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// While it lives, answers every message box that appears by clicking the
// button with the given text, and keeps the boxes' texts ("title|text"):
// Qt's QMessageBox and the program's own MyMessageBox alike.
class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(const QString &buttonText);

    const QStringList &texts() const { return m_texts; }

private:
    void answer();

    QString m_buttonText;
    QStringList m_texts;
    QTimer m_timer;
};
