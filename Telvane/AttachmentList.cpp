/*
 * Updates the list in place: a name reported again keeps its position and gains no second entry.
 */
#include "AttachmentList.h"

#include <algorithm>

void keepAttachment(std::vector<attachmentParameter> &list, attachmentParameter parameter)
{
    // Tested first, or the nameless report would itself be stored.
    if (parameter.attachmentName.empty()) {
        list.clear();
        return;
    }
    const auto same = std::find_if(list.begin(), list.end(), [&](const attachmentParameter &kept) {
        return kept.attachmentName == parameter.attachmentName;
    });
    if (same != list.end())
        *same = std::move(parameter);
    else
        list.push_back(std::move(parameter));
}
