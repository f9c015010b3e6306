#pragma once

#include <QJsonObject>
#include <QWidget>

class QLabel;

// Stand-in of the viewer of one stored experiment document until the data
// browser is part of the program: it shows the document's name.
class offLineExpView : public QWidget
{
    Q_OBJECT

public:
    explicit offLineExpView(QWidget *parent = nullptr);

    void loadDocument(const QJsonObject &document);
    QString shownName() const;

private:
    QLabel *m_name;
};
