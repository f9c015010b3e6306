/*
 * Checks a chosen interval against the limits of each logger and gathers the refusals with a text
 * of what would be accepted. A list of codes is compared with the interval's code, a range with
 * its milliseconds. The loop does not stop at the first refusal, so the result names every logger
 * that objects.
 */
#include "intervalcheck.h"

#include "collectionlog.h"

loggerIntervalLimits intervalLimitsOf(const DataLoggerInfo &)
{
    return {};
}

QString intervalBoundText(double ms)
{
    struct Step {
        double divisor;
        const char *unit;
    };
    static const Step steps[] = {{1000, "s"}, {60, "min"}, {60, "hours"}};
    double value = ms;
    const char *unit = "ms";
    for (const Step &step : steps) {
        // Each divisor is tested before it is applied: 90 000 ms becomes 90 s, then 1.5 min, and
        // stops as 1.5 is below 60. Exactly 1000 ms already reads "1s".
        if (value < step.divisor)
            break;
        value /= step.divisor;
        unit = step.unit;
    }
    return QString::number(value, 'g', 6) + QLatin1String(unit);
}

intervalRefusal checkInterval(const QList<namedIntervalLimits> &loggers, int code, double intervalMs,
                              const QMap<int, QString> &texts)
{
    intervalRefusal result;
    for (const namedIntervalLimits &logger : loggers) {
        const loggerIntervalLimits &limits = logger.limits;
        // Listed codes take precedence: a range given beside them is not looked at.
        if (!limits.codes.isEmpty()) {
            qCDebug(lcCollection) << "frequencyText:" << texts;
            if (limits.codes.contains(code)) {
                qCDebug(lcCollection) << "find true:" << code;
                continue;
            }
            QStringList supported;
            for (int supportedCode : limits.codes) {
                if (texts.contains(supportedCode))
                    supported << texts.value(supportedCode);
                else
                    qCDebug(lcCollection) << "frequencyText contains fail:" << supportedCode;
            }
            result.loggers << logger.name;
            result.explanation += logger.name + QLatin1Char(':') + supported.join(QStringLiteral("、")) +
                                  QStringLiteral("\r\n");
        } else if (limits.largestMs > 0 && (intervalMs < limits.smallestMs || intervalMs > limits.largestMs)) {
            // Both bounds are themselves accepted: with 100 to 1000 ms, 100 passes and 99 is
            // refused.
            result.loggers << logger.name;
            result.explanation += logger.name + QLatin1Char(':') + intervalBoundText(limits.smallestMs) +
                                  QLatin1Char('-') + intervalBoundText(limits.largestMs) + QStringLiteral("\r\n");
        }
    }
    return result;
}
