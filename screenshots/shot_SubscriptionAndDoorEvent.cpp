// Renders the alarm subscription dialog and the door event table with its
// confirmation dialog, filled as an operator would see them. The pictures
// go to the folder named by ZORVEL_SCREENSHOT_DIR (docs/images when the
// documentation is refreshed) or to a temporary folder; the program checks
// that each one shows more than an empty frame.
#include "common/ACSAlarmDataConvert.h"
#include "ui/DoorMonitor/ModifyConfirmDlg.h"
#include "ui/DoorMonitor/Model/EventInfoModel.h"
#include "ui/alarm-monitor/AlarmSubscribeDlg.h"

#include <QHeaderView>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <HostResources.h>
#include <VantrelGUIToolkit/TabWidget.h>
#include <VantrelGUIToolkit/TableView.h>

using namespace StatusMonitorPlugin;

namespace {

// Samples every third pixel in both directions, so a 500 x 400 picture costs 167 * 134 = 22378
// lookups. The result is a lower bound: a colour found only between the samples is missed. A null
// image has no rows and gives 0.
int ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

// Events are processed between show() and grab(), so that layout and paint work queued by showing
// is done before the picture is taken. The size of the result is in device pixels, so the exact
// size checks in the tests hold at a scale factor of 1. The widget stays visible until its owner
// destroys it.
QPixmap Shot(QWidget& widget)
{
    widget.show();
    QCoreApplication::processEvents();
    return widget.grab();
}

} // namespace

class ShotSubscriptionAndDoorEvent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void alarmSubscriptionDialog();
    void doorEventDialog();

private:
    QString Save(const QPixmap& pixmap, const QString& strName);

    QTemporaryDir m_tempDir;
    QString m_strDir;
};

void ShotSubscriptionAndDoorEvent::initTestCase()
{
    InitHostResources();
    // An unset variable and an empty one both read as an empty string, and both lead to the
    // temporary folder, which goes away with the test object.
    m_strDir = QString::fromLocal8Bit(qgetenv("ZORVEL_SCREENSHOT_DIR"));
    if (m_strDir.isEmpty()) {
        QVERIFY(m_tempDir.isValid());
        m_strDir = m_tempDir.path();
    }
    // mkpath also succeeds when the folder already exists, so repeated runs can write to the same
    // place.
    QVERIFY(QDir().mkpath(m_strDir));
}

// Returns the full path, or an empty string when writing fails, which the callers test with
// isEmpty(). The suffix of strName selects the image format.
QString ShotSubscriptionAndDoorEvent::Save(const QPixmap& pixmap, const QString& strName)
{
    const QString strPath = QDir(m_strDir).filePath(strName);
    if (!pixmap.save(strPath)) {
        return QString();
    }
    return strPath;
}

void ShotSubscriptionAndDoorEvent::alarmSubscriptionDialog()
{
    // Every card reader event, as a stored subscription would list them,
    // with a few of them switched off; the other tabs get their own types.
    std::vector<EventSubdescription> entries;
    const CACSAlarmDataConvert* pConvert = CACSAlarmDataConvert::Instance();
    for (int major = 0; major < 4; ++major) {
        const QMap<int, QString>& minors = pConvert->GetMinorTextMap(major);
        for (auto it = minors.constBegin(); it != minors.constEnd(); ++it) {
            // The third value is the on/off state: minor types whose remainder by 4 is 1 (1, 5, 9,
            // ...) are off, the others on. Type 6 gives 6 % 4 = 2 and stays on.
            entries.push_back({major, it.key(), (it.key() % 4) != 1});
        }
    }
    CAlarmSubscribeDlg dlg(nullptr);
    dlg.SetSubscription(entries);
    // The tab widget is looked up by its object name, so a rename in the dialog must be followed
    // here. Index 2 is the third tab.
    dlg.findChild<VantrelGUIToolkit::CTabWidget*>("m_pTabWidget")->setCurrentIndex(2);

    const QPixmap shot = Shot(dlg);
    QCOMPARE(shot.size(), QSize(500, 400));
    QVERIFY(ColourCount(shot.toImage()) > 20);
    QVERIFY(!Save(shot, "alarm-subscription-dialog.png").isEmpty());
}

void ShotSubscriptionAndDoorEvent::doorEventDialog()
{
    CEventInfoModel model(nullptr);
    // One entry per table row. An empty picture means that the event has none; here only the rows
    // with op 4 name one. Adding or removing a row also means changing the row count in the table
    // height below.
    struct { int op; const char* group; const char* door; const char* result; const char* picture; } rows[] = {
        {2, "Building A", "Main Entrance", "Operation command sent", ""},
        {4, "Building A", "Main Entrance", "Capture succeeded", "Main Entrance_20240305081502.jpg"},
        {1, "Building A", "Loading Dock", "Operation command sent", ""},
        {0, "Building B", "Server Room", "Sending operation command failed", ""},
        {3, "Building B", "Stairwell 2", "Operation command sent", ""},
        {4, "Building B", "Server Room", "Capture succeeded", "Server Room_20240305082233.jpg"},
        {9, "Tower", "Lift Lobby", "Operation command sent", ""},
    };
    const QDateTime start(QDate(2024, 3, 5), QTime(8, 12, 40));
    int serial = 1;
    for (const auto& row : rows) {
        DoorOperationStruct event;
        event.iSerialNo = serial;
        // Events lie 97 s apart: the first is at 08:14:17 and the seventh, 679 s after the start,
        // at 08:23:59.
        event.dtTime = start.addSecs(serial * 97);
        event.strDoorGroupName = row.group;
        event.strDoorName = row.door;
        event.iOperation = row.op;
        event.strResult = row.result;
        // The first character of an empty literal is the terminating zero, so rows without a
        // picture keep the event's default path and text.
        if (*row.picture) {
            event.strPicturePath = QString("/captures/20240305/") + row.picture;
            event.strPictureText = row.picture;
        }
        model.AddEvent(event);
        ++serial;
    }
    // Declared after the model and therefore destroyed before it; the view does not own the model
    // that it is given.
    VantrelGUIToolkit::CTableView table;
    table.setModel(&model);
    table.setFocusPolicy(Qt::NoFocus);
    table.resizeColumnsToContents();
    // The table is sized to its content: all column widths plus the frame on both sides. The
    // columns must have been fitted to their texts before this sum is taken.
    int width = 2 * table.frameWidth();
    for (int c = 0; c < model.columnCount(); ++c) {
        width += table.columnWidth(c);
    }
    // Header, seven rows and the frame at top and bottom. The 7 must match the number of entries
    // in rows, and the height of row 0 stands for each of them.
    table.resize(width, table.horizontalHeader()->sizeHint().height() + 7 * table.rowHeight(0) + 2 * table.frameWidth());
    // With an exact fit, a scroll bar would take room from the cells and could make the other bar
    // appear too.
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QPixmap tableShot = Shot(table);

    CModifyConfirmDlg dlg(nullptr);
    const QPixmap dlgShot = Shot(dlg);
    QCOMPARE(dlgShot.size(), QSize(400, 300));

    // The table with the confirmation dialog below it, as one picture.
    const int margin = 12;
    // Two margins across and three down (above, between and below the pictures), which adds 24 and
    // 36 pixels.
    QPixmap canvas(qMax(tableShot.width(), dlgShot.width()) + 2 * margin,
                   tableShot.height() + dlgShot.height() + 3 * margin);
    canvas.fill(QColor(0xc8, 0xcd, 0xd4));
    {
        // The inner block ends the painter before the canvas is saved.
        QPainter painter(&canvas);
        painter.drawPixmap(margin, margin, tableShot);
        painter.drawPixmap((canvas.width() - dlgShot.width()) / 2, tableShot.height() + 2 * margin, dlgShot);
    }
    // The two parts are checked separately, since on the joined canvas the colours of one could
    // hide that the other is empty.
    QVERIFY(ColourCount(tableShot.toImage()) > 20);
    QVERIFY(ColourCount(dlgShot.toImage()) > 5);
    QVERIFY(!Save(canvas, "door-event-dialog.png").isEmpty());
}

QTEST_MAIN(ShotSubscriptionAndDoorEvent)
#include "shot_SubscriptionAndDoorEvent.moc"
