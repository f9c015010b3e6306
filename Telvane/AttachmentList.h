#pragma once

// The attachments a transport keeps in its record of a logger, as the
// logger reports them.

#include "OrvCommon.h"

#include <vector>

// A report of an attachment without a name clears the list; one of a kept
// attachment's name replaces it; any other is added.
void keepAttachment(std::vector<attachmentParameter> &list, attachmentParameter parameter);
