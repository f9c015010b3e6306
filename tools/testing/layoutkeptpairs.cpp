/*
 * Holds the table of colour pairs the design keeps, and decides whether a widget is in one of the
 * places a pair is kept for. A place is plain text, "name" or "name in outer", which liesWithin
 * takes apart at each call and matches by climbing from the widget through its parents. isNamed
 * compares one widget with one name, and outerOf ends the climb at the widget's own window. The
 * table is built once and shared by its callers.
 */
#include "layoutkeptpairs.h"

#include <QWidget>

namespace {

// Whether `widget` is of the class or has the object name `name`.
bool isNamed(const QWidget *widget, const QByteArray &name)
{
    // inherits() goes by the meta-object's class names, so a subclass matches its base's name too:
    // "QToolButton" also holds for a class derived from it. A class in a namespace needs its full
    // name, as in "AmpereForce::AmpereForceExp".
    return widget->inherits(name.constData()) || widget->objectName() == QLatin1String(name);
}

// The next widget outwards, or null at the window. A dialog's parentWidget() is the window that
// owns it, and going on there would let a place in the main window hold for the texts of its
// dialogs.
const QWidget *outerOf(const QWidget *widget)
{
    return widget->isWindow() ? nullptr : widget->parentWidget();
}

} // namespace

// Tries the entries in turn until one matches; an empty list matches nothing. For a tool button
// and "QToolButton in Exp20301", " in " is found at 11, `named` is "QToolButton", which the button
// is by class, and `container` is "Exp20301", looked for among the widgets around the button.
bool layoutkit::liesWithin(const QWidget *widget, const QList<const char *> &within)
{
    for (const char *entry : within) {
        const QByteArray place(entry);
        // The separator is the word with one space on each side. Written otherwise, the whole
        // entry would be taken for a single name, and would match no widget without any warning.
        const qsizetype in = place.indexOf(" in ");
        const QByteArray named = in < 0 ? place : place.left(in);
        // The widget itself by its class or object name, or a widget it lies
        // in by its object name: a class around it would name a whole window.
        const QWidget *at = widget;
        // The loop has no body: its header climbs until an object name matches or the window has
        // been passed, which leaves `at` null. For a label inside the panel of "valueWidget in
        // Exp1002", `at` ends on the panel. The nearest match is enough, since every container
        // around a farther one is around the nearest too.
        if (!isNamed(at, named))
            for (at = outerOf(widget); at && at->objectName() != QLatin1String(named); at = outerOf(at)) {
            }
        // Neither the widget nor anything around it bears the name; a later entry may still match.
        if (!at)
            continue;
        // An entry without a container holds wherever the name is found, as "displayBox" does in
        // any window.
        if (in < 0)
            return true;
        // Skips the four characters of " in ".
        const QByteArray container = place.mid(in + 4);
        // The search starts outside `at`, so a widget is never its own container, and it includes
        // the window itself. Here a class name counts at every level, unlike in the climb above,
        // because the first name has already narrowed the match.
        for (const QWidget *outer = outerOf(at); outer; outer = outerOf(outer))
            if (isNamed(outer, container))
                return true;
    }
    return false;
}

// Built at the first call and kept until the program ends, so the reference stays valid and
// callers can take it as a default argument. The order within a pair matters: text first, then
// ground. White on orange and orange on white are two entries, and the run tabs of the chemistry
// windows stand in both. A widget may be named under several pairs, as experiment 1012's tables
// are, one for each colouring of their cells. The `within` texts are bare pointers, which is sound
// for string literals; a pointer into a temporary string would dangle.
const QList<keptColourPair> &keptColourPairs()
{
    // Each pair as the windows' own descriptions give both colours, in the
    // widgets those descriptions name.
    static const QList<keptColourPair> kept = {
        {QColor(0xff, 0xff, 0xff), QColor(0x39, 0xc5, 0xcd),
         {"QToolButton in seniorSecondaryExp", "valueWidget in Exp1002", "selectWidget in Exp1002", "tempW in Exp31006",
          "tempW1 in Exp31006", "tempW in Exp31015", "tempW in Exp32001", "tempW1 in Exp32001", "tempU1 in Exp35006",
          "tempU2 in Exp35006", "tempU3 in Exp35006", "startButton in MainWindow", "stopButton in MainWindow",
          "selectButton in MainWindow", "calculateButton in MainWindow", "clearButton in MainWindow"},
         "the senior experiment windows' command buttons and teal reading panels, the spectrometer's action row"},
        {QColor(0xff, 0xff, 0xff), QColor(0x39, 0xc4, 0xce),
         {"displayBox", "displayBox35008", "displayBox35009", "readingHeader in forceCompositionExp",
          "tempWidget1 in forceCompositionExp", "tempWidget2 in forceCompositionExp",
          "tempWidget3 in forceCompositionExp", "tempWidget4 in forceCompositionExp",
          "tempWidget5 in forceCompositionExp", "vWidget in seniorSecondaryFriction::seniorSecondaryFrictionExp",
          "QPushButton in seniorSecondaryFriction::seniorSecondaryFrictionExp",
          "QTableWidget in seniorSecondaryFriction::seniorSecondaryFrictionExp",
          "QTableWidget in AmpereForce::AmpereForceExp", "QTableWidget in Exp2004", "QToolButton in Exp35007",
          "singleSlitButton in MainWindow", "doubleSlitButton in MainWindow"},
         "the teal display boxes of 31020, 35008 and 35009, the force experiments' headers and reading rows, 1012's "
         "result panel, buttons and chosen result cells, the chosen cells of 31020's and 2004's tables, the chosen "
         "slit of 35007 and of the spectrometer"},
        {QColor(0xff, 0xff, 0xff), QColor(0x39, 0xc3, 0xcd), {"tempW1 in Exp2004"},
         "the teal top bar of experiment 2004"},
        {QColor(0x80, 0x80, 0x80), QColor(0xc0, 0xc0, 0xc0), {"QToolButton in experimentWidget"},
         "the cart windows' switches of the plots and pages not shown"},
        {QColor(0x80, 0x80, 0x80), QColor(0xff, 0xff, 0xff), {"QToolButton in experimentWidget"},
         "the cart windows' switch of the plot or page shown"},
        {QColor(0xff, 0xff, 0xff), QColor(0xf2, 0x87, 0x05),
         {"valueCaption in seniorSchoolChemistry", "headerTable in tabbedRunsExperiment",
          "runTabs in tabbedRunsExperiment", "readingTable in Exp41005"},
         "the chemistry windows' reading captions, run tabs, header tables and reading table headers"},
        {QColor(0xf2, 0x87, 0x05), QColor(0xff, 0xff, 0xff),
         {"intervalCombo in tabbedRunsExperiment", "timeCombo in tabbedRunsExperiment",
          "runTabs in tabbedRunsExperiment"},
         "the drop-downs and run tabs of the chemistry windows with runs"},
        {QColor(0xf2, 0x87, 0x05), QColor(0xf5, 0xf7, 0xfd),
         {"QToolButton in seniorSchoolChemistry"}, "the chemistry windows' picture buttons"},
        {QColor(0x75, 0x76, 0x79), QColor(0xf5, 0xf7, 0xfd), {"chooserCaption in tabbedRunsExperiment"},
         "the chemistry windows' interval and time captions"},
        {QColor(0x00, 0x00, 0x00), QColor(0x07, 0x7f, 0x7b), {"QTableWidget in Exp10203::Exp10203"},
         "the teal header rows of experiment 10203's table"},
        {QColor(0x00, 0x00, 0x00), QColor(0xd1, 0x28, 0x71), {"QTableWidget in Exp10203::Exp10203"},
         "the magenta surface names of experiment 10203's table"},
        {QColor(0xff, 0xff, 0xff), QColor(0x3c, 0x96, 0xcf),
         {"fanPowerLabel in fanPowerPanel", "QPushButton in fanPowerPanel"},
         "the cart fan panel's power and presets"},
        {QColor(0xff, 0xff, 0xff), QColor(0xe6, 0x67, 0x26),
         {"resultTable in experiment4005", "resultTable in experiment4008"},
         "the orange result header of experiments 4005 and 4008"},
        {QColor(0xff, 0xff, 0xff), QColor(0x15, 0x9f, 0xec), {"sectionPanel in experiment4011"},
         "the section panel of experiment 4011"},
        {QColor(0x6f, 0x6f, 0x6f), QColor(0xb9, 0xf0, 0xf4),
         {"QListWidget in sWidget", "QTableWidget in seniorSecondaryFriction::seniorSecondaryFrictionExp"},
         "the force experiments' chosen sub-experiment, the chosen run of 1012"},
        {QColor(0xaa, 0xaa, 0xaa), QColor(0xff, 0xff, 0xff), {"valueLabel in Exp1005"},
         "the value labels of experiment 1005"},
        {QColor(0xff, 0xff, 0xff), QColor(0x78, 0x9c, 0xff), {"panelWidget in Exp20301", "dropsWidget in Exp20301"},
         "the blue caption and drops box of experiment 20301"},
        {QColor(0x78, 0x9c, 0xff), QColor(0xf5, 0xf7, 0xfd), {"QToolButton in Exp20301"},
         "the blue tool buttons of experiment 20301"},
        {QColor(0xff, 0xff, 0xff), QColor(0x31, 0xbf, 0xa3),
         {"QTableWidget in seniorSecondaryFriction::seniorSecondaryFrictionExp"},
         "the header row of experiment 1012's run list"},
        {QColor(0xff, 0xff, 0xff), QColor(0x61, 0xbd, 0xa5), {"tempW1 in Exp1004"},
         "the caption of experiment 1004's view list"},
        {QColor(0x2c, 0x98, 0x12), QColor(0xff, 0xff, 0xff), {"conditionCaption in Exp42005"},
         "the green condition caption of experiment 42005"},
        {QColor(0x2c, 0x98, 0x12), QColor(0xee, 0xee, 0xee), {"QToolButton in Exp42005"},
         "the green buttons of experiment 42005"},
        {QColor(0xff, 0xff, 0xff), QColor(0x65, 0x84, 0xec),
         {"QToolButton in m_ContainArea", "titleLabel in deviceInfoWidget", "panelTitle in outLineWidget",
          "sensorInfo"},
         "the font page's chosen family, the logger pages' title strips, the chosen connected logger"},
        {QColor(0xff, 0xff, 0xff), QColor(0x76, 0x82, 0xc4),
         {"trailerPanel in sensorSetBox", "fanBadge in sensorSetBox", "defaultExpButton in sensorSetBox",
          "timedExpButton in sensorSetBox", "QPushButton in FileSendWidget", "cancelButton in FileSendWidget",
          "completeButton in FileReceiveWidget"},
         "the sensor settings' trailer panel, fan badge and chosen offline mode, the sending window's buttons, the "
         "receiving window's done button"},
        {QColor(0xff, 0xff, 0xff), QColor(0x70, 0x7c, 0xc1), {"fireButton in sensorSetBox"},
         "the sensor settings' fire button"},
        {QColor(0xff, 0x00, 0x00), QColor(0xff, 0xff, 0xff), {"nameHint in variableEditWidget"},
         "the custom variables' hint to the name's form"},
        {QColor(0xff, 0xff, 0xff), QColor(0xf1, 0x6e, 0x7e), {"QToolButton in calibrationPanel"},
         "the buttons of the experiment windows' calibration dialogs"},
        {QColor(0xd0, 0xd2, 0xd6), QColor(0xff, 0xff, 0xff), {"QLineEdit in calibrationDialog"},
         "the fields of the chemistry windows' calibration dialogs"},
        {QColor(0xf7, 0xad, 0x66), QColor(0xff, 0xff, 0xff), {"QLabel in calibrationDialog"},
         "the readings of the chemistry windows' calibration dialogs"},
        {QColor(0x75, 0x76, 0x79), QColor(0xf7, 0xad, 0x66), {"QToolButton in calibrationDialog"},
         "the pH calibration's confirm button"},
        {QColor(0xff, 0xff, 0xff), QColor(0xe2, 0x75, 0x80), {"QToolButton in resistanceSetUp"},
         "the buttons of experiment 31013's set-up dialog"},
        {QColor(0x64, 0xa2, 0xc0), QColor(0x76, 0xde, 0xf8), {"unitLabel in exp1004BalanceFriction"},
         "the units of experiment 1004's balance dialog"},
        {QColor(0xff, 0xff, 0xff), QColor(0x65, 0xc1, 0xcc), {"doneButton in exp1004BalanceFriction"},
         "the done button of experiment 1004's balance dialog"},
        {QColor(0x78, 0x9c, 0xff), QColor(0xff, 0xff, 0xff), {"QLabel in Exp20101DemarcateWidget"},
         "the reading of experiment 20301's pH calibration"},
        {QColor(0xff, 0xff, 0xff), QColor(0xff, 0x99, 0x94), {"QPushButton in Exp20101DemarcateWidget"},
         "the buttons of experiment 20301's pH calibration"},
    };
    return kept;
}
