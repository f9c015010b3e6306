#pragma once

class QHeaderView;
class QString;
class QFont;

// The sections of a header that stretch (QHeaderView::Stretch) share its
// width equally, as they did, except that none is made narrower than its
// heading needs: the width at which the heading, wrapped at its spaces as
// the header wraps it, takes no more lines than the header's height holds
// (a single line where it does not wrap). The others give up what such a
// section takes. Where every heading cannot have its need, each stretching
// section gets the room in proportion to it. Kept as the header is resized
// or its headings change; sections of another mode keep their sizes.
// With a `headingRow`, the headings are the texts of that row of the
// header's view (a table that heads its columns in its first row), wrapped
// onto as many lines as their row takes.
void keepStretchedSectionsAsWideAsTheirHeadings(QHeaderView *header, int headingRow = -1);

// The least width at which `text` in `font`, wrapped at its spaces, takes
// no more than `lines` lines (its widest line where no width holds that).
int headingWidthForLines(const QString &text, const QFont &font, int lines);
