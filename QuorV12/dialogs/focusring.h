#pragma once

class QApplication;

// Draws the keyboard focus on every control of the program, whatever its
// style sheet says: a ring of two colours (a dark blue band with a white
// line inside it, one of them at 3:1 or more on any ground) along the inner
// edge of the widget that has the focus (of a scroll area's viewport, for a
// view, and of the view's current item, which the arrows move), over what
// the widget paints. The program's style sheets take the style's own focus
// frame away (a button's "border:none"), so a control looked the same
// focused or not, and an item view's current item looked like the others.
// Installed once on the application; later calls do nothing.
void installFocusRing(QApplication *application);
