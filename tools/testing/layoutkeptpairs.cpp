#include "layoutkeptpairs.h"

#include <QWidget>

bool layoutkit::liesWithin(const QWidget *widget, const QList<const char *> &within)
{
    for (const QWidget *at = widget; at; at = at->isWindow() ? nullptr : at->parentWidget())
        for (const char *name : within)
            if (at->inherits(name) || at->objectName() == QLatin1String(name))
                return true;
    return false;
}

const QList<keptColourPair> &keptColourPairs()
{
    // Each pair as the windows' own descriptions give both colours, in the
    // widgets those descriptions name.
    static const QList<keptColourPair> kept = {
        {QColor(0xff, 0xff, 0xff), QColor(0x39, 0xc5, 0xcd),
         {"seniorSecondaryExp", "startButton", "stopButton", "selectButton", "calculateButton", "clearButton"},
         "the teal command buttons and reading panels of the senior experiment windows and of the spectrometer"},
        {QColor(0xff, 0xff, 0xff), QColor(0x39, 0xc4, 0xce),
         {"seniorSecondaryExp", "singleSlitButton", "doubleSlitButton"},
         "the teal force headers, reading boxes and friction results of the senior windows, the spectrometer's chosen "
         "slit"},
        {QColor(0xff, 0xff, 0xff), QColor(0x39, 0xc3, 0xcd), {"Exp2004"},
         "the teal top bar of experiment 2004"},
        {QColor(0x80, 0x80, 0x80), QColor(0xc0, 0xc0, 0xc0), {"experimentWidget"},
         "the cart windows' switches of the plots and pages not shown"},
        {QColor(0x80, 0x80, 0x80), QColor(0xff, 0xff, 0xff), {"experimentWidget"},
         "the cart windows' switch of the plot or page shown"},
        {QColor(0xff, 0xff, 0xff), QColor(0xf2, 0x87, 0x05), {"seniorSchoolChemistry"},
         "the chemistry windows' orange captions, tabs and headers"},
        {QColor(0xf2, 0x87, 0x05), QColor(0xff, 0xff, 0xff), {"seniorSchoolChemistry"},
         "the chemistry windows' orange drop-downs and tabs"},
        {QColor(0xf2, 0x87, 0x05), QColor(0xf5, 0xf7, 0xfd), {"seniorSchoolChemistry"},
         "the chemistry windows' orange buttons and labels"},
        {QColor(0x75, 0x76, 0x79), QColor(0xf5, 0xf7, 0xfd), {"seniorSchoolChemistry"},
         "the chemistry windows' grey row captions"},
        {QColor(0x00, 0x00, 0x00), QColor(0x07, 0x7f, 0x7b), {"Exp10203::Exp10203"},
         "the teal header rows of experiment 10203's table"},
        {QColor(0x00, 0x00, 0x00), QColor(0xd1, 0x28, 0x71), {"Exp10203::Exp10203"},
         "the magenta surface names of experiment 10203's table"},
        {QColor(0xff, 0xff, 0xff), QColor(0x3c, 0x96, 0xcf), {"fanPowerPanel"},
         "the cart fan panel's power and presets"},
        {QColor(0xff, 0xff, 0xff), QColor(0xe6, 0x67, 0x26), {"experiment4005", "experiment4008"},
         "the orange result header of experiments 4005 and 4008"},
        {QColor(0xff, 0xff, 0xff), QColor(0x15, 0x9f, 0xec), {"experiment4011"},
         "the section panel of experiment 4011"},
        {QColor(0x6f, 0x6f, 0x6f), QColor(0xb9, 0xf0, 0xf4),
         {"seniorSecondaryFriction::seniorSecondaryFrictionExp", "forceCompositionExp"},
         "the force experiments' chosen sub-experiment"},
        {QColor(0xaa, 0xaa, 0xaa), QColor(0xff, 0xff, 0xff), {"Exp1005"},
         "the value labels of experiment 1005"},
        {QColor(0xff, 0xff, 0xff), QColor(0x78, 0x9c, 0xff), {"Exp20301"},
         "the blue caption and drops box of experiment 20301"},
        {QColor(0x78, 0x9c, 0xff), QColor(0xf5, 0xf7, 0xfd), {"Exp20301"},
         "the blue tool buttons of experiment 20301"},
        {QColor(0xff, 0xff, 0xff), QColor(0x31, 0xbf, 0xa3), {"seniorSecondaryFriction::seniorSecondaryFrictionExp"},
         "the header row of experiment 1012's run list"},
        {QColor(0xff, 0xff, 0xff), QColor(0x61, 0xbd, 0xa5), {"Exp1004"},
         "the caption of experiment 1004's view list"},
        {QColor(0x2c, 0x98, 0x12), QColor(0xff, 0xff, 0xff), {"Exp42005"},
         "the green condition caption of experiment 42005"},
        {QColor(0x2c, 0x98, 0x12), QColor(0xee, 0xee, 0xee), {"Exp42005"},
         "the green buttons of experiment 42005"},
        {QColor(0xff, 0xff, 0xff), QColor(0x65, 0x84, 0xec),
         {"FontSetWidget", "outLineWidget", "deviceInfoWidget", "deviceListWidget"},
         "the font page's chosen family, the logger page's title strip, the chosen connected logger"},
        {QColor(0xff, 0xff, 0xff), QColor(0x76, 0x82, 0xc4), {"sensorSetBox", "FileSendWidget", "FileReceiveWidget"},
         "the sensor settings' trailer panel, fan badge and chosen offline mode, the sending window's buttons, the "
         "receiving window's done button"},
        {QColor(0xff, 0xff, 0xff), QColor(0x70, 0x7c, 0xc1), {"sensorSetBox"},
         "the sensor settings' fire button"},
        {QColor(0xff, 0x00, 0x00), QColor(0xff, 0xff, 0xff), {"variableEditWidget"},
         "the custom variables' hint to the name's form"},
        {QColor(0xff, 0xff, 0xff), QColor(0xf1, 0x6e, 0x7e), {"calibrationPanel"},
         "the buttons of the experiment windows' calibration dialogs"},
        {QColor(0xd0, 0xd2, 0xd6), QColor(0xff, 0xff, 0xff), {"calibrationDialogFrame"},
         "the fields of the chemistry windows' calibration dialogs"},
        {QColor(0xf7, 0xad, 0x66), QColor(0xff, 0xff, 0xff), {"calibrationDialogFrame"},
         "the readings of the chemistry windows' calibration dialogs"},
        {QColor(0x75, 0x76, 0x79), QColor(0xf7, 0xad, 0x66), {"calibrationDialogFrame"},
         "the pH calibration's confirm button"},
        {QColor(0xff, 0xff, 0xff), QColor(0xe2, 0x75, 0x80), {"resistanceSetWidget"},
         "the buttons of experiment 31013's set-up dialog"},
        {QColor(0x64, 0xa2, 0xc0), QColor(0x76, 0xde, 0xf8), {"Exp1004BalanceFrictionForce"},
         "the units of experiment 1004's balance dialog"},
        {QColor(0xff, 0xff, 0xff), QColor(0x65, 0xc1, 0xcc), {"Exp1004BalanceFrictionForce"},
         "the done button of experiment 1004's balance dialog"},
        {QColor(0x78, 0x9c, 0xff), QColor(0xff, 0xff, 0xff), {"Exp20101DemarcateWidget"},
         "the reading of experiment 20301's pH calibration"},
        {QColor(0xff, 0xff, 0xff), QColor(0xff, 0x99, 0x94), {"Exp20101DemarcateWidget"},
         "the buttons of experiment 20301's pH calibration"},
    };
    return kept;
}
