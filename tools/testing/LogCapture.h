#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

// Every line logged while it lives, the debug lines of the categories that
// `debugRules` switches on too (by default the main program's).
class LogCapture
{
public:
    explicit LogCapture(const QString &debugRules = QStringLiteral("quorv12.*.debug=true"))
    {
        s_lines.clear();
        QLoggingCategory::setFilterRules(debugRules);
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
            s_lines.append(message);
        });
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static QString text() { return s_lines.join(QLatin1Char('\n')); }

private:
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
