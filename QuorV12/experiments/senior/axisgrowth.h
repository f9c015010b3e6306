#pragma once

class QCPAxis;

// The recording windows keep every point they draw in sight with a fixed
// margin: a key below the x axis's lower bound moves that bound to the key
// minus `keyMargin`, a key above its upper bound moves that one to the key
// plus `keyMargin`, and the value likewise on the y axis with `valueMargin`.
// The ranges only ever widen; both are set again only when one of them
// changed. Returns whether one did.
bool keepPointInSight(QCPAxis *xAxis, QCPAxis *yAxis, double key, double value, double keyMargin,
                      double valueMargin);
