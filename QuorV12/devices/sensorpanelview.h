#pragma once

#include <QColor>
#include <QPair>
#include <QWidget>

class CustomPlotEx;
class Dashboard;
class QFrame;
class QLabel;
class QStackedWidget;
class QToolButton;
class QWebEngineView;

// A map position (longitude, latitude), kept in the map view's property "xy".
using mapPosition = QPair<double, double>;

// One variable of the sensor dashboard as a number, a dial or a line chart.
// The longitude (mode 1) and latitude (mode 2) panels of the position sensor
// show both coordinates in degrees, minutes and seconds, and a map with a
// marker in place of the dial. A locked panel ignores values and view changes.
class sensorPanelView : public QWidget
{
    Q_OBJECT

public:
    sensorPanelView(int mode, QWidget *parent = nullptr);

    // The title, and a tail shown whole after it (a sensor's range): a title
    // too long for the header loses the end of its first part, and the whole
    // of it is the tool tip.
    void setTitle(const QString &title, const QString &wholeTail = QString());
    void setChannelText(const QString &text);
    void setTipText(const QString &text);
    void setUnit(const QString &unit);
    void setVariableName(const QString &name);
    void setRange(double minimum, double maximum);
    void setDecimals(int decimals);
    void setFlagColor(const QColor &colour);
    void setEnlargeIcon(bool normal);

    void updateValue(double value, const QString &suffix);
    void updateGpsValue(double longitude, double latitude);
    void fitNumberFont();

    // The number view's text of a position: longitude line, then latitude.
    static QString positionText(double longitude, double latitude);
    // The map script of a position: "addMarker(lon,lat)", six significant
    // digits with a decimal point.
    static QString markerScript(double longitude, double latitude);
    // The map page from its template: "{{key}}" replaced by the service key;
    // empty without a key.
    static QString mapPageHtml(const QString &pageTemplate, const QString &key);
    // Loads a map page template with the installation's key of the service
    // that the locale picks (the compiled-in pages, or a stand-in).
    void loadMapTemplate(const QString &pageTemplate);

    int mode() const { return m_mode; }
    bool isLocked() const { return m_locked; }
    int currentPage() const;
    QString numberText() const;
    QString titleText() const;
    CustomPlotEx *plot() const { return m_plot; }
    Dashboard *gauge() const { return m_dashboard; }
    QWebEngineView *mapView() const { return m_mapView; }
    QToolButton *enlargeButton() const { return m_enlargeButton; }
    QLabel *titleLabel() const { return m_titleLabel; }

signals:
    void enlargeClicked();
    void closeClicked();

public slots:
    void enlargeClicked_SLOT();
    void numberClicked();
    void dialClicked();
    void lineClicked();
    void lockClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setButtonHighlighted(QToolButton *button, bool on);
    // The lock button's icon and name for the panel's state: what a click does.
    void showLock();
    void chart(double value);
    void fitContents();
    // Keeps the centred title clear of the flag and the header buttons:
    // cut with an ellipsis where it is too long, the whole title then in
    // the tooltip.
    void fitTitle();
    // The value and unit fonts for the panel's size; the value's point size.
    int fitValueFonts();
    // The largest size of `family` at which `sample` fits `width`, from `from` down.
    static int fittingSize(const QString &family, const QString &sample, int from, int width);
    void updateGaugeFormat();

    QWidget *m_headerBar;
    QStackedWidget *m_pageStack;
    QWidget *m_bottomBar;
    QLabel *m_flagLabel;
    QLabel *m_channelLabel;
    QLabel *m_titleLabel;
    QToolButton *m_enlargeButton;
    QToolButton *m_closeButton;
    QToolButton *m_numberButton;
    QToolButton *m_dialButton;
    QToolButton *m_lineButton;
    QToolButton *m_lockButton;
    QFrame *m_numberDialSeparator;
    QFrame *m_dialLineSeparator;
    QLabel *m_numberLabel;
    QLabel *m_unitLabel;
    QLabel *m_tipLabel;
    Dashboard *m_dashboard = nullptr;
    QWebEngineView *m_mapView = nullptr;
    CustomPlotEx *m_plot;
    bool m_locked = false;
    int m_decimals = 1;
    QString m_title;
    QString m_titleTail;
    QFont m_titleFont; // the design's; the title is drawn smaller where it must
    QString m_unit;
    QString m_variableName;
    qint64 m_sampleCount = 0;
    int m_mode;
};

Q_DECLARE_METATYPE(mapPosition)
