#pragma once

class QApplication;

// Tab goes on from a table to the next control in every window, as from any
// other control: a table's cells are reached by the arrows and edited by F2
// or by typing (Enter ends an edit, Tab in an edit goes on to the next
// cell). Qt's tables take Tab for their cells from their constructor on, so
// a window with a table kept the rest of its controls out of the keyboard's
// reach. Each table is given back to its window's chain as it is first
// shown (tables made later, a new run's or a dialog's, too). Installed once
// on the application; later calls do nothing.
void letTabLeaveTables(QApplication *application);
