#include "dialogslog.h"

Q_LOGGING_CATEGORY(lcDialogs, "quorv12.dialogs", QtWarningMsg)
