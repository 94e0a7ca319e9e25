// The rules that both access tables (the card-swipe model and the access
// alarm model) follow, run once for each: headers, insert order and the row
// cap, the item-model contract, the row key and the event time on every row,
// the linked camera, the map icon, picture addresses of existing rows, the
// local code page of host texts and the time text.
//
// Every test's data has one set of rows per table kind; a kind says where
// the table keeps what (columns, roles) and how a row is added.
#include "common/AcsAlarmModel.h"
#include "common/CardSwingModel.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTextCodec>
#include <QtTest>

#include <climits>
#include <memory>

#include <HostResources.h>
#include <MarkingTranslator.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/ItemDataRole.h>
#include <VantrelGUIToolkit/TextCodec.h>

#include "TreeModelCells.h"

using StatusMonitorPlugin::AcsAlarmRowStruct;
using StatusMonitorPlugin::CAcsAlarmModel;
using StatusMonitorPlugin::CardSwingStruct;
using StatusMonitorPlugin::CCardSwingModel;
using VantrelGUIToolkit::CTreeViewModel;

namespace {

// Ends with a slash because Icon() appends the bare file name to it.
const char* const kIconDir = ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/";
// This GUID and the next differ in their second group and their tail, so a fixed-string filter on
// one never matches the other. consistentForViews depends on that.
const std::string kMainGuid = "7C1E0A52-0001-4B8F-9D11-0000000000A1";
const std::string kWarehouseGuid = "7C1E0A52-0002-4B8F-9D11-0000000000B2";

// What both tables take from a record.
struct Row
{
    // An alarm id of -1 can be stored in a row, but updatePictureIgnored expects a picture update
    // never to match it.
    int nAlarmId = -1;
    time_t tEventTime = 0;
    std::string strPosition = "Main Building Controller:Main Entrance Reader";
    QString strEventText = QStringLiteral("Legal Card Authenticated");
    // -1 means no linked camera; linkedCamera expects such a row to cause no host lookup at all.
    int nLinkCameraId = -1;
    std::string strDeviceGUID = kMainGuid;
    bool bMapLink = true;
};

// Derives the event time from the id, so a row's time can be predicted from its key: alarm 7 gets
// 1700000007, the value rowRoles looks for. Every other field keeps its default, and a test
// overrides only what it is about.
Row MakeRow(int nAlarmId)
{
    Row row;
    row.nAlarmId = nAlarmId;
    row.tEventTime = 1700000000 + nAlarmId;
    return row;
}

// Where a table keeps what, and how a row goes in.
class CTableKind
{
public:
    virtual ~CTableKind() = default;
    virtual const char* Name() const = 0;
    // The caller owns the model. It is handed out as the common base class, so the same test body
    // can work on either table.
    virtual std::unique_ptr<CTreeViewModel> NewModel() const = 0;
    // The model must come from NewModel() of the same kind: the implementations downcast with
    // static_cast, which checks nothing, and a model of the other kind would be undefined
    // behaviour. The same holds for UpdatePicture().
    virtual void Add(CTreeViewModel& model, const Row& row) const = 0;
    virtual void UpdatePicture(CTreeViewModel& model, int nAlarmId, const std::string& strGuid,
                               const QString& strUrl) const = 0;
    // Untranslated header texts in column order; the test adds the translation marker itself.
    virtual QStringList Headers() const = 0;

    // The derived constructors must set every one of these fields. One left at 0 would not be
    // noticed as missing: it would mean the first column or, among the roles below,
    // Qt::DisplayRole, which is also 0.
    int nColumns = 0;
    int nTimeColumn = 0;
    int nPositionColumn = 0;
    int nEventTextColumn = 0;
    int nOperationColumn = 0;

    int nAlarmIdRole = 0;
    int nEventTimeRole = 0;
    int nDeviceGUIDRole = 0;
    int nMapLinkRole = 0;
    int nCameraIdRole = 0;
    int nCameraOnlineRole = 0;
    int nPictureAttachedRole = 0;
    int nPictureUrlRole = 0;
    int nPictureGUIDRole = 0;
};

class CCardSwipeKind : public CTableKind
{
public:
    CCardSwipeKind()
    {
        // The model's own enum values are copied, so a column that moves inside the model needs no
        // change in the tests, only in Headers().
        nColumns = CCardSwingModel::ColumnCount;
        nTimeColumn = CCardSwingModel::ColumnEventTime;
        nPositionColumn = CCardSwingModel::ColumnPosition;
        nEventTextColumn = CCardSwingModel::ColumnEventText;
        nOperationColumn = CCardSwingModel::ColumnOperation;
        nAlarmIdRole = CCardSwingModel::AlarmIdRole;
        nEventTimeRole = CCardSwingModel::EventTimeRole;
        nDeviceGUIDRole = CCardSwingModel::DeviceGUIDRole;
        nMapLinkRole = CCardSwingModel::MapLinkRole;
        nCameraIdRole = CCardSwingModel::CameraIdRole;
        nCameraOnlineRole = CCardSwingModel::CameraOnlineRole;
        nPictureAttachedRole = CCardSwingModel::PictureAttachedRole;
        nPictureUrlRole = CCardSwingModel::PictureUrlRole;
        nPictureGUIDRole = CCardSwingModel::PictureGUIDRole;
    }
    const char* Name() const override { return "card swipes"; }
    std::unique_ptr<CTreeViewModel> NewModel() const override { return std::unique_ptr<CTreeViewModel>(new CCardSwingModel); }
    void Add(CTreeViewModel& model, const Row& row) const override
    {
        CardSwingStruct s;
        s.nAlarmId = row.nAlarmId;
        // The card number, the person name and the reader GUID are fixed because no check shared
        // by both tables reads them; the fields a test can vary all come from the Row.
        s.strCardNo = "10000001";
        s.strPersonName = "Alice Moreau";
        s.tEventTime = row.tEventTime;
        s.strPosition = row.strPosition;
        s.strEventText = row.strEventText;
        s.nLinkCameraId = row.nLinkCameraId;
        s.strDeviceGUID = row.strDeviceGUID;
        s.strCardReaderGUID = "MB-RDR-01";
        s.bMapLink = row.bMapLink;
        static_cast<CCardSwingModel&>(model).AddCardRecord(s);
    }
    void UpdatePicture(CTreeViewModel& model, int nAlarmId, const std::string& strGuid,
                       const QString& strUrl) const override
    {
        // This table's UpdatePicture also takes an index argument, which the alarm table's does
        // not. It is dropped here so that both kinds offer the same call.
        QModelIndex idx;
        static_cast<CCardSwingModel&>(model).UpdatePicture(nAlarmId, strGuid, strUrl, idx);
    }
    QStringList Headers() const override
    {
        // The texts must match the model's source strings letter for letter, "Personel" included,
        // because headers() compares them after putting the marker in front.
        return {"Card NO.", "Personel Name", "Department", "Card Identifier", "Event Time",
                "Position", "Direction", "Auth Result", "Operation"};
    }
};

class CAccessAlarmKind : public CTableKind
{
public:
    CAccessAlarmKind()
    {
        nColumns = CAcsAlarmModel::ColumnCount;
        nTimeColumn = CAcsAlarmModel::ColumnAlarmTime;
        nPositionColumn = CAcsAlarmModel::ColumnPosition;
        nEventTextColumn = CAcsAlarmModel::ColumnAlarmContents;
        nOperationColumn = CAcsAlarmModel::ColumnOperation;
        nAlarmIdRole = CAcsAlarmModel::AlarmIdRole;
        nEventTimeRole = CAcsAlarmModel::EventTimeRole;
        nDeviceGUIDRole = CAcsAlarmModel::DeviceGUIDRole;
        nMapLinkRole = CAcsAlarmModel::MapLinkRole;
        nCameraIdRole = CAcsAlarmModel::CameraIdRole;
        nCameraOnlineRole = CAcsAlarmModel::CameraOnlineRole;
        nPictureAttachedRole = CAcsAlarmModel::PictureAttachedRole;
        nPictureUrlRole = CAcsAlarmModel::PictureUrlRole;
        nPictureGUIDRole = CAcsAlarmModel::PictureGUIDRole;
    }
    const char* Name() const override { return "access alarms"; }
    std::unique_ptr<CTreeViewModel> NewModel() const override { return std::unique_ptr<CTreeViewModel>(new CAcsAlarmModel); }
    void Add(CTreeViewModel& model, const Row& row) const override
    {
        AcsAlarmRowStruct s;
        s.nAlarmId = row.nAlarmId;
        // Fixed like the object GUID and object type below: these belong to the alarm table alone,
        // and no shared check reads them.
        s.strEventKind = "Card Reader Event";
        s.tEventTime = row.tEventTime;
        s.strPosition = row.strPosition;
        s.strDeviceGUID = row.strDeviceGUID;
        s.strEventText = row.strEventText;
        s.nLinkCameraId = row.nLinkCameraId;
        s.strObjectGUID = "MB-RDR-01";
        s.nObjectType = CAcsAlarmModel::CardReaderObject;
        s.bMapLink = row.bMapLink;
        static_cast<CAcsAlarmModel&>(model).AddAlarmRecord(s);
    }
    void UpdatePicture(CTreeViewModel& model, int nAlarmId, const std::string& strGuid,
                       const QString& strUrl) const override
    {
        static_cast<CAcsAlarmModel&>(model).UpdatePicture(nAlarmId, strGuid, strUrl);
    }
    QStringList Headers() const override
    {
        return {"Alarm Type", "Alarm Time", "Position", "Alarm Contents", "Operation"};
    }
};

// Supplies the kinds to every data function, so a third table would join all the tests by being
// added to this list.
const QList<const CTableKind*>& AllKinds()
{
    // Function-local statics live until the program ends, so the pointers stored in the test data
    // rows stay valid. One object per kind is enough, since nothing in it changes after
    // construction.
    static const CCardSwipeKind card;
    static const CAccessAlarmKind alarm;
    static const QList<const CTableKind*> lstKinds = {&card, &alarm};
    return lstKinds;
}

using TreeModelCells::HasRole;
using TreeModelCells::Role;

// A missing resource gives a null image rather than an error, which is why initTestCase compares
// two icons before any test relies on them.
QImage Icon(const char* szName)
{
    return QImage(QString::fromLatin1(kIconDir) + QLatin1String(szName)).convertToFormat(QImage::Format_ARGB32);
}

// Both this and Icon() convert to ARGB32 because QImage treats images of different formats as
// unequal, and a pixmap may hold its pixels in another format than the file does. A role without a
// pixmap ends as a null image, which does not equal a loaded icon.
QImage IconOf(const CTreeViewModel& model, int nRow, int nColumn, int nRole)
{
    return Role(model, nRow, nColumn, nRole).value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Needed for addColumn and QFETCH to carry the pointer through QVariant. It specialises a Qt
// template, so it has to stand outside the unnamed namespace, after the class is defined.
Q_DECLARE_METATYPE(const CTableKind*)

class tst_AccessTableRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Qt Test finds a data function by its name, the test's name plus "_data", among the private
    // slots. That is why each test needs its own one-line slot even where the data is the same.
    void headers_data() { KindsOnly(); }
    void headers();
    void insertOrderAndCap_data();
    void insertOrderAndCap();
    void consistentForViews_data() { KindsOnly(); }
    void consistentForViews();
    void rowRoles_data() { KindsOnly(); }
    void rowRoles();
    void linkedCamera_data();
    void linkedCamera();
    void mapLinkIcon_data() { KindsOnly(); }
    void mapLinkIcon();
    void updatePicture_data() { KindsOnly(); }
    void updatePicture();
    void updatePictureIgnored_data();
    void updatePictureIgnored();
    void localCodePage_data();
    void localCodePage();
    void timeTextSortsChronologically_data() { KindsOnly(); }
    void timeTextSortsChronologically();

private:
    // One data row per kind, named after it. It is not a slot, so Qt Test does not run it as a
    // test of its own.
    static void KindsOnly()
    {
        QTest::addColumn<const CTableKind*>("kind");
        for (const CTableKind* pKind : AllKinds())
            QTest::newRow(pKind->Name()) << pKind;
    }

    // Marks texts translated in the context of either model with "[M]". An expected "[M]Goto Emap"
    // therefore proves both that the text went through translation and that it used the model's
    // own context.
    TestSupport::CMarkingTranslator m_translator{{"StatusMonitorPlugin::CCardSwingModel", "[M]"},
                                                 {"StatusMonitorPlugin::CAcsAlarmModel", "[M]"}};
};

void tst_AccessTableRows::initTestCase()
{
    // Has to come before the icon check below, which reads from the Qt resource tree.
    InitHostResources();
    QVERIFY(m_translator.Install());
    // Two icons that failed to load would both be null and so compare equal. This check stops the
    // run in that case, and also if the two pictures were the same, since mapLinkIcon could not
    // tell them apart then.
    QVERIFY(Icon("MapLink.png") != Icon("MapLinkDisable.png"));
}

// Qt Test calls this after every data row, also after a failed one. A failing QCOMPARE returns
// from the test at once, so global state has to be reset here and not at the end of a test body:
// the codec set by localCodePage, the scripted answer of linkedCamera, and the journal whose calls
// linkedCamera counts from zero.
void tst_AccessTableRows::cleanup()
{
    VantrelGUIToolkit::SetLocalCodec(nullptr);
    StandIn::Script::Instance().Clear();
    StandIn::Journal::Instance().Clear();
}

// Each header is translated in the model's context and left, vertically centred.
void tst_AccessTableRows::headers()
{
    QFETCH(const CTableKind*, kind);
    const std::unique_ptr<CTreeViewModel> pModel = kind->NewModel();
    const QStringList lstExpected = kind->Headers();
    // The two count checks come first so that the loop over the expected texts is known to cover
    // each column of the model, with none left over on either side.
    QCOMPARE(pModel->columnCount(), kind->nColumns);
    QCOMPARE(lstExpected.size(), kind->nColumns);
    for (int i = 0; i < lstExpected.size(); ++i) {
        QCOMPARE(pModel->headerData(i, Qt::Horizontal).toString(), QStringLiteral("[M]") + lstExpected.at(i));
        QCOMPARE(pModel->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    }
}

void tst_AccessTableRows::insertOrderAndCap_data()
{
    QTest::addColumn<const CTableKind*>("kind");
    QTest::addColumn<int>("records");
    for (const CTableKind* pKind : AllKinds()) {
        // The counts sit on both sides of the cap: 999 and 1000 must cause no removal, 1001
        // exactly one, and 2500 a long run of 1500.
        for (int nRecords : {1, 999, 1000, 1001, 2500})
            QTest::addRow("%s: %d", pKind->Name(), nRecords) << pKind << nRecords;
    }
}

// Newest at row 0, at most 1000 rows, the bottom row dropped before the new row goes in.
void tst_AccessTableRows::insertOrderAndCap()
{
    QFETCH(const CTableKind*, kind);
    QFETCH(int, records);
    const std::unique_ptr<CTreeViewModel> pModel = kind->NewModel();
    // The cap is pinned as a number because the expectations below spell out 1000 and 999. A
    // changed cap fails here first, with a clear message.
    QCOMPARE(int(CCardSwingModel::kMaxRowCount), 1000);
    QCOMPARE(int(CAcsAlarmModel::kMaxRowCount), 1000);
    QStringList lstOrder;
    // Both signals write to one list, "-first:last" for a removal and "+first:last" for an insert,
    // so the order between them can be checked and not just their number.
    connect(pModel.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [&lstOrder](const QModelIndex&, int nFirst, int nLast) { lstOrder << QStringLiteral("-%1:%2").arg(nFirst).arg(nLast); });
    connect(pModel.get(), &QAbstractItemModel::rowsAboutToBeInserted, this,
            [&lstOrder](const QModelIndex&, int nFirst, int nLast) { lstOrder << QStringLiteral("+%1:%2").arg(nFirst).arg(nLast); });
    for (int i = 0; i < records; ++i)
        kind->Add(*pModel, MakeRow(i));

    const int nKept = qMin(records, 1000);
    QCOMPARE(pModel->rowCount(), nKept);
    // One insert at the top per record; beyond the cap each is preceded by one removal of row 999.
    QStringList lstExpected;
    // For 1001 records this gives a thousand "+0:0", then "-999:999", then a last "+0:0".
    // Inserting first and trimming afterwards would show as "-1000:1000" after the insert and
    // fail.
    for (int i = 0; i < records; ++i) {
        if (i >= 1000)
            lstExpected << QStringLiteral("-999:999");
        lstExpected << QStringLiteral("+0:0");
    }
    QCOMPARE(lstOrder, lstExpected);
    for (int nRow = 0; nRow < nKept; ++nRow) {
        // Ids were given out in insert order, so they fall by one per row: with 2500 records row 0
        // holds 2499 and row 999 holds 1500.
        const int nExpected = records - 1 - nRow;
        const int nGot = Role(*pModel, nRow, 0, kind->nAlarmIdRole).toInt();
        // Compared by hand so that the failure message names the row, which a plain QCOMPARE in a
        // loop would not.
        if (nGot != nExpected)
            QFAIL(qPrintable(QString("row %1 holds alarm %2, expected %3").arg(nRow).arg(nGot).arg(nExpected)));
    }
}

// Qt's item-model contract holds through inserts at the top, the trim of a
// full table and picture updates, also seen through a filter of devices.
void tst_AccessTableRows::consistentForViews()
{
    QFETCH(const CTableKind*, kind);
    const std::unique_ptr<CTreeViewModel> pModel = kind->NewModel();
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(pModel.get());
    proxy.setFilterRole(kind->nDeviceGUIDRole);
    // The device GUID is stored on the operation cell only, so the filter has to look at that
    // column; on any other it would match no row.
    proxy.setFilterKeyColumn(kind->nOperationColumn);
    proxy.setFilterFixedString(QString::fromStdString(kMainGuid));
    // Even ids belong to the main device and odd ids to the warehouse, so the proxy has to take in
    // and leave out rows in turn as the table changes.
    const auto add = [&](int i) {
        Row row = MakeRow(i);
        if (i % 2)
            row.strDeviceGUID = kWarehouseGuid;
        kind->Add(*pModel, row);
    };
    {
        // The tester checks the whole model on every change: keep it to the
        // first rows and to the trim of a full table.
        QAbstractItemModelTester tester(pModel.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int i = 0; i < 6; ++i)
            add(i);
    }
    // The first tester is gone with its block, so these 992 inserts run unwatched and fast.
    for (int i = 6; i < 998; ++i)
        add(i);
    // Attached at 998 rows. Of the five adds that follow, 998 and 999 fill the table, and 1000 to
    // 1002 each trim a row before inserting.
    QAbstractItemModelTester tester(pModel.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 998; i < 1003; ++i)
        add(i);
    kind->UpdatePicture(*pModel, 1002, kMainGuid, QStringLiteral("sim://capture/MB-RDR-01/1002/1"));
    QCOMPARE(pModel->rowCount(), 1000);
    // Of the ids 0 to 1002 the oldest three were trimmed, which leaves 3 to 1002. The even ones
    // among them, 4 to 1002, are 500 rows. A removal the proxy was not told about properly would
    // show in this count.
    QCOMPARE(proxy.rowCount(), 500);
    // The id can be read from column 0 because the key is stored on every column. 1002 is even, so
    // the newest row passes the filter.
    QCOMPARE(proxy.index(0, 0).data(kind->nAlarmIdRole).toInt(), 1002);
    QCOMPARE(pModel->parent(pModel->index(0, 0)), QModelIndex());
    // The table is flat: rows have neither a parent nor children.
    QCOMPARE(pModel->rowCount(pModel->index(0, 0)), 0);
}

// What every row carries, whatever the table: the key on each column, the
// texts of time, position and event, and the data of the operation cell.
void tst_AccessTableRows::rowRoles()
{
    QFETCH(const CTableKind*, kind);
    const std::unique_ptr<CTreeViewModel> pModel = kind->NewModel();
    kind->Add(*pModel, MakeRow(6));
    kind->Add(*pModel, MakeRow(7));
    // The row for alarm 6 lies below, so a model that appended rows would answer with 6 here.
    for (int c = 0; c < kind->nColumns; ++c) {
        const QVariant vId = Role(*pModel, 0, c, kind->nAlarmIdRole);
        QCOMPARE(vId, QVariant(7));
        // QVariant may convert when it compares, so an equal value does not prove the type. The
        // stored type is checked on its own, here and for the 64-bit time below.
        QCOMPARE(int(vId.type()), int(QVariant::Int));
    }
    const int O = kind->nOperationColumn;
    // The expected text is built in local time, like the column's, so the test does not depend on
    // the machine's time zone.
    QCOMPARE(Role(*pModel, 0, kind->nTimeColumn, Qt::DisplayRole).toString(),
             QDateTime::fromSecsSinceEpoch(1700000007).toString("yyyy-MM-dd hh:mm:ss"));
    QCOMPARE(Role(*pModel, 0, kind->nPositionColumn, Qt::DisplayRole).toString(),
             QStringLiteral("Main Building Controller:Main Entrance Reader"));
    QCOMPARE(Role(*pModel, 0, kind->nEventTextColumn, Qt::DisplayRole).toString(), QStringLiteral("Legal Card Authenticated"));
    QVERIFY(!Role(*pModel, 0, O, Qt::DisplayRole).isValid());
    const QVariant vTime = Role(*pModel, 0, O, kind->nEventTimeRole);
    QCOMPARE(vTime, QVariant(qint64(1700000007)));
    QCOMPARE(int(vTime.type()), int(QVariant::LongLong));
    QCOMPARE(Role(*pModel, 0, O, kind->nDeviceGUIDRole).toString(), QString::fromStdString(kMainGuid));
    QCOMPARE(Role(*pModel, 0, O, VantrelGUIToolkit::MapLinkToolTipRole).toString(), QStringLiteral("[M]Goto Emap"));
    QCOMPARE(Role(*pModel, 0, O, kind->nPictureAttachedRole), QVariant(0));
    // Before any picture update the address and the GUID are absent, while the attached flag is
    // present with the value 0.
    QVERIFY(!HasRole(*pModel, 0, O, kind->nPictureUrlRole));
    QVERIFY(!HasRole(*pModel, 0, O, kind->nPictureGUIDRole));
    // The cell data stays on the operation cell.
    QVERIFY(!Role(*pModel, 0, 0, kind->nDeviceGUIDRole).isValid());
    QVERIFY(!Role(*pModel, 0, 0, VantrelGUIToolkit::MapLinkIconRole).isValid());
}

void tst_AccessTableRows::linkedCamera_data()
{
    // "online" is the expected role value and "lookups" the expected number of host calls, while
    // "scriptOffline" changes what the host answers.
    QTest::addColumn<const CTableKind*>("kind");
    QTest::addColumn<int>("camera");
    QTest::addColumn<bool>("scriptOffline");
    QTest::addColumn<int>("online");
    QTest::addColumn<bool>("hasCameraRole");
    QTest::addColumn<int>("lookups");
    for (const CTableKind* pKind : AllKinds()) {
        QTest::addRow("%s: no linked camera", pKind->Name()) << pKind << -1 << false << 0 << false << 0;
        QTest::addRow("%s: online camera", pKind->Name()) << pKind << 101 << false << 1 << true << 1;
        QTest::addRow("%s: offline camera", pKind->Name()) << pKind << 101 << true << 0 << true << 1;
        // An unknown camera still keeps its id on the row; it merely counts as offline, and it
        // does cost one lookup.
        QTest::addRow("%s: camera the host does not know", pKind->Name()) << pKind << 999 << false << 0 << true << 1;
    }
}

// A row names its camera and says whether the host reports it online; "no
// camera" asks the host nothing.
void tst_AccessTableRows::linkedCamera()
{
    QFETCH(const CTableKind*, kind);
    QFETCH(int, camera);
    QFETCH(bool, scriptOffline);
    QFETCH(int, online);
    QFETCH(bool, hasCameraRole);
    QFETCH(int, lookups);
    // Set before the row goes in, since the model asks the host while adding it. cleanup()
    // withdraws the answer.
    if (scriptOffline)
        StandIn::Script::Instance().SetAnswer(QStringLiteral("ICamera::IsOnline"), false);
    const std::unique_ptr<CTreeViewModel> pModel = kind->NewModel();
    Row row = MakeRow(1);
    row.nLinkCameraId = camera;
    kind->Add(*pModel, row);
    const int O = kind->nOperationColumn;
    QCOMPARE(Role(*pModel, 0, O, kind->nCameraOnlineRole), QVariant(online));
    QCOMPARE(HasRole(*pModel, 0, O, kind->nCameraIdRole), hasCameraRole);
    if (hasCameraRole)
        QCOMPARE(Role(*pModel, 0, O, kind->nCameraIdRole), QVariant(camera));
    const StandIn::Journal& journal = StandIn::Journal::Instance();
    // Counted after the roles were read, so a model that asked the host again on each read would
    // exceed the expected single lookup.
    QCOMPARE(journal.Count(QStringLiteral("CPublicClientController::GetICameraByID")), lookups);
    if (lookups)
        QCOMPARE(journal.Last(QStringLiteral("CPublicClientController::GetICameraByID")).mapArgs.value("cameraId").toInt(), camera);
}

// The row without a map link goes in first and so ends at row 1, with the linked one at row 0.
// Both states are checked in one table, which also shows that the icon belongs to the row. The
// tooltip stays the same in either state.
void tst_AccessTableRows::mapLinkIcon()
{
    QFETCH(const CTableKind*, kind);
    const std::unique_ptr<CTreeViewModel> pModel = kind->NewModel();
    Row row = MakeRow(1);
    row.bMapLink = false;
    kind->Add(*pModel, row);
    row.bMapLink = true;
    kind->Add(*pModel, row);
    const int O = kind->nOperationColumn;
    QCOMPARE(Role(*pModel, 0, O, kind->nMapLinkRole), QVariant(1));
    QCOMPARE(IconOf(*pModel, 0, O, VantrelGUIToolkit::MapLinkIconRole), Icon("MapLink.png"));
    QCOMPARE(Role(*pModel, 1, O, kind->nMapLinkRole), QVariant(0));
    QCOMPARE(IconOf(*pModel, 1, O, VantrelGUIToolkit::MapLinkIconRole), Icon("MapLinkDisable.png"));
    QCOMPARE(Role(*pModel, 1, O, VantrelGUIToolkit::MapLinkToolTipRole).toString(), QStringLiteral("[M]Goto Emap"));
}

// An address reaches every row of its alarm id and only those; a later one replaces it.
void tst_AccessTableRows::updatePicture()
{
    QFETCH(const CTableKind*, kind);
    const std::unique_ptr<CTreeViewModel> pModel = kind->NewModel();
    // From top to bottom the rows hold alarms 5, 6 and 5. The two matching rows are kept apart by
    // one that must stay untouched, so stopping at the first match or updating a whole range would
    // be caught.
    kind->Add(*pModel, MakeRow(5));
    kind->Add(*pModel, MakeRow(6));
    kind->Add(*pModel, MakeRow(5));
    const int O = kind->nOperationColumn;
    // Created after the inserts, so it records the picture update alone.
    QSignalSpy spyChanged(pModel.get(), &QAbstractItemModel::dataChanged);
    const QString strUrl = QStringLiteral("sim://capture/MB-RDR-01/5/1700000005");
    kind->UpdatePicture(*pModel, 5, kMainGuid, strUrl);
    QVERIFY(!spyChanged.isEmpty());
    for (int nRow : {0, 2}) {
        QCOMPARE(Role(*pModel, nRow, O, kind->nPictureAttachedRole), QVariant(1));
        QCOMPARE(Role(*pModel, nRow, O, kind->nPictureUrlRole).toString(), strUrl);
        QCOMPARE(Role(*pModel, nRow, O, kind->nPictureGUIDRole).toString(), QString::fromStdString(kMainGuid));
        QCOMPARE(Role(*pModel, nRow, O, VantrelGUIToolkit::PictureToolTipRole).toString(), QStringLiteral("[M]Preview Picture"));
    }
    QCOMPARE(Role(*pModel, 1, O, kind->nPictureAttachedRole), QVariant(0));
    QVERIFY(!HasRole(*pModel, 1, O, kind->nPictureUrlRole));
    QVERIFY(!HasRole(*pModel, 1, O, kind->nPictureGUIDRole));

    // The rows' own device GUID is kMainGuid, so this shows that rows are matched by alarm id
    // only; the GUID passed in is stored, not compared. The address is read back from one row and
    // the GUID from the other, so both rows are covered.
    kind->UpdatePicture(*pModel, 5, "OTHER-GUID", QStringLiteral("sim://capture/MB-RDR-01/5/1700000099"));
    QCOMPARE(Role(*pModel, 0, O, kind->nPictureUrlRole).toString(), QStringLiteral("sim://capture/MB-RDR-01/5/1700000099"));
    QCOMPARE(Role(*pModel, 2, O, kind->nPictureGUIDRole).toString(), QStringLiteral("OTHER-GUID"));
}

void tst_AccessTableRows::updatePictureIgnored_data()
{
    QTest::addColumn<const CTableKind*>("kind");
    QTest::addColumn<int>("alarmId");
    QTest::addColumn<QString>("guid");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("emptyTable");
    for (const CTableKind* pKind : AllKinds()) {
        QTest::addRow("%s: alarm id not in the table", pKind->Name()) << pKind << 42 << "GUID" << "sim://capture/x/42/1" << false;
        // Alarm 5 is in the table for this case and the next, so the empty argument is the only
        // reason left to ignore the update.
        QTest::addRow("%s: empty address", pKind->Name()) << pKind << 5 << "GUID" << "" << false;
        QTest::addRow("%s: empty GUID", pKind->Name()) << pKind << 5 << "" << "sim://capture/x/5/1" << false;
        QTest::addRow("%s: alarm id -1", pKind->Name()) << pKind << -1 << "GUID" << "sim://capture/x/5/1" << false;
        QTest::addRow("%s: empty table", pKind->Name()) << pKind << 5 << "GUID" << "sim://capture/x/5/1" << true;
    }
}

// An address that names no row, or names it without an address or a GUID,
// changes nothing; a row whose alarm id is -1 is never matched.
void tst_AccessTableRows::updatePictureIgnored()
{
    QFETCH(const CTableKind*, kind);
    QFETCH(int, alarmId);
    QFETCH(QString, guid);
    QFETCH(QString, url);
    QFETCH(bool, emptyTable);
    const std::unique_ptr<CTreeViewModel> pModel = kind->NewModel();
    if (!emptyTable) {
        kind->Add(*pModel, MakeRow(5));
        // A row that really carries -1 has to be present; otherwise the "alarm id -1" case would
        // pass merely because nothing matched.
        kind->Add(*pModel, MakeRow(-1));
    }
    QSignalSpy spyChanged(pModel.get(), &QAbstractItemModel::dataChanged);
    kind->UpdatePicture(*pModel, alarmId, guid.toStdString(), url);
    QCOMPARE(spyChanged.count(), 0);
    // With an empty table this loop has nothing to visit, and the signal count above is the whole
    // check.
    for (int nRow = 0; nRow < pModel->rowCount(); ++nRow) {
        QCOMPARE(Role(*pModel, nRow, kind->nOperationColumn, kind->nPictureAttachedRole), QVariant(0));
        QVERIFY(!HasRole(*pModel, nRow, kind->nOperationColumn, kind->nPictureUrlRole));
    }
}

void tst_AccessTableRows::localCodePage_data()
{
    QTest::addColumn<const CTableKind*>("kind");
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("text");
    for (const CTableKind* pKind : AllKinds()) {
        // One multi-byte and one single-byte code page, both with characters outside ASCII, so
        // bytes decoded with the wrong codec do not give the same text.
        QTest::addRow("%s: GB18030", pKind->Name()) << pKind << QByteArray("GB18030") << QString::fromUtf8("主楼控制器:正门读卡器");
        QTest::addRow("%s: ISO-8859-5", pKind->Name()) << pKind << QByteArray("ISO-8859-5") << QString::fromUtf8("Борис:Отдел");
    }
}

// Host texts are decoded with the local code page; GUIDs are plain UTF-8 and
// the event text arrives as Unicode.
void tst_AccessTableRows::localCodePage()
{
    QFETCH(const CTableKind*, kind);
    QFETCH(QByteArray, codec);
    QFETCH(QString, text);
    QTextCodec* pCodec = QTextCodec::codecForName(codec);
    // A Qt build may lack a codec, and codecForName then returns null.
    QVERIFY(pCodec);
    VantrelGUIToolkit::SetLocalCodec(pCodec);
    // Non-ASCII on purpose: with plain ASCII, decoding the GUID with the local code page would
    // give the same result as UTF-8 and the mix-up would go unseen.
    const QString strGuid = QString::fromUtf8("Ü-READER-ё");
    Row row = MakeRow(1);
    // Encodes the text into the bytes a host using this code page would send, so the model has to
    // decode them back to the original.
    row.strPosition = pCodec->fromUnicode(text).toStdString();
    row.strDeviceGUID = strGuid.toStdString();
    row.strEventText = text;
    const std::unique_ptr<CTreeViewModel> pModel = kind->NewModel();
    kind->Add(*pModel, row);
    QCOMPARE(Role(*pModel, 0, kind->nPositionColumn, Qt::DisplayRole).toString(), text);
    QCOMPARE(Role(*pModel, 0, kind->nEventTextColumn, Qt::DisplayRole).toString(), text);
    QCOMPARE(Role(*pModel, 0, kind->nOperationColumn, kind->nDeviceGUIDRole).toString(), strGuid);
    kind->UpdatePicture(*pModel, 1, strGuid.toStdString(), QStringLiteral("p"));
    QCOMPARE(Role(*pModel, 0, kind->nOperationColumn, kind->nPictureGUIDRole).toString(), strGuid);
}

// The time column's text sorts as the times do.
void tst_AccessTableRows::timeTextSortsChronologically()
{
    QFETCH(const CTableKind*, kind);
    const std::unique_ptr<CTreeViewModel> pModel = kind->NewModel();
    // Deliberately out of order, so neither insert order nor its reverse passes. 1699999999 and
    // 1700000000 are one second apart, and 4102444800 lies past the signed 32-bit limit of
    // 2147483647.
    const QList<qint64> lstTimes = {1700000000, 946684799, 1700003600, 1262304000, 1699999999, 4102444800LL};
    int nId = 0;
    for (qint64 t : lstTimes) {
        Row row = MakeRow(nId++);
        row.tEventTime = static_cast<time_t>(t);
        kind->Add(*pModel, row);
    }
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(pModel.get());
    // The proxy sorts by the display role, that is by text. Year first and zero-padded fields of
    // fixed width make text order equal time order.
    proxy.sort(kind->nTimeColumn, Qt::AscendingOrder);
    qint64 tPrev = LLONG_MIN;
    for (int r = 0; r < proxy.rowCount(); ++r) {
        const QString strText = proxy.index(r, kind->nTimeColumn).data().toString();
        QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(strText).hasMatch(), qPrintable(strText));
        const qint64 t = proxy.index(r, kind->nOperationColumn).data(kind->nEventTimeRole).toLongLong();
        // The time is read from the stored role and not from the text, so it checks the sort
        // independently. The comparison is strict because all the times differ; a role missing
        // from the rows would read as 0 each time and fail at the second row.
        QVERIFY(t > tPrev);
        tPrev = t;
    }
}

// The icon checks use QPixmap, which needs a GUI application object, and this macro creates one
// when the GUI modules are linked. The moc include below is required because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(tst_AccessTableRows)
#include "tst_AccessTableRows.moc"
