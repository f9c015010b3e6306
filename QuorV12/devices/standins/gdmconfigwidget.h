#pragma once

#include "DataRecordTypes.h"

class QWidget;

// Stand-in of the photogate configuration page until the web experiment
// pages are part of the program: it shows nothing and returns 0, so no
// configuration is sent.
class GDMConfigWidget
{
public:
    static int execGDMConfig(QWidget *parent, setGDM *record);
};
