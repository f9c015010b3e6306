#pragma once

// The line assembler: collects the values of each camera's current line from
// its packets and hands over every complete line. Runs on the GUI thread
// (packets arrive through queued connections).
//
// Every segment 0 starts a line; values are placed in arrival order and a line
// takes at most 3720 of them. At segment 123 the line is handed over when it
// holds exactly 3720 values and nothing overflowed, else dropped. A lost,
// repeated or surplus packet spoils only its own line.

#include "ccdtypes.h"

#include <QObject>
#include <QString>

#include <map>

class ccdAnalyze : public QObject
{
    Q_OBJECT

public:
    // The program's assembler, made on first use.
    static ccdAnalyze *instance();

    explicit ccdAnalyze(QObject *parent = nullptr);

signals:
    void CCDDataChange(ccdDataStruct line);

public slots:
    void addDataAnalyze(R_DATA_FLOW data);

private:
    struct Assembly {
        ccdDataStruct line;
        bool overflowed = false;
    };

    void clear(Assembly &assembly);

    std::map<std::string, Assembly> m_lines; // by deviceMac
};
