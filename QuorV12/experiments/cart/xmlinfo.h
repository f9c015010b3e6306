#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One record of a group of the cart's parameter file: the texts of the
// record's first six child nodes, positions 0, 1 and 3 read as numbers.
struct xmlDictInfo
{
    int number0 = 0;
    int number1 = 0;
    QString text2;
    int number3 = 0;
    QString text5;
    QString text4;
};

struct xmlGroupInfo
{
    QString name;
    QList<xmlDictInfo> records;
};

// Reads the cart's parameter file (document element "vuvedCar", one
// "array" element per group: its first child names the group, the node
// after it holds the "dict" records) when it is constructed; a file that
// cannot be read, does not parse or has another document element leaves no
// groups.
class xmlInfo : public QObject
{
    Q_OBJECT

public:
    explicit xmlInfo(QString fileName = QString(), QObject *parent = nullptr);

    const QList<xmlGroupInfo> &groups() const { return m_groups; }

private:
    void read();

    QList<xmlGroupInfo> m_groups;
    QString fileName;
};
