// Intake of card swipes into the card-swipe model at its 1000-row cap, with
// a sort/filter proxy (the card log's device filter) and a table view
// attached, against a QStandardItemModel doing the same insert-at-top and
// trim with the same roles. Prints swipes per second for both and the ratio.
//
//   bench_CardSwingModel [--quick] [--swipes N]
#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <cstdio>
#include <vector>

#include <Corvane/TimeUtil.h>
#include <HostResources.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "common/CardSwingModel.h"

using StatusMonitorPlugin::CardSwingStruct;
using StatusMonitorPlugin::CCardSwingModel;

namespace {

// Serves as the fill size, the standard model's trim threshold and the row count main expects, so
// both models are timed at the same size.
const int kCap = CCardSwingModel::kMaxRowCount;

// Swipes depend only on their index, so both models get identical input. Each call counts from 0
// again, which means the timed swipes repeat alarm ids and times of the fill swipes.
std::vector<CardSwingStruct> MakeSwipes(int nCount)
{
    static const char* const kDevices[] = {"7C1E0A52-0001-4B8F-9D11-0000000000A1", "7C1E0A52-0002-4B8F-9D11-0000000000B2",
                                           "7C1E0A52-0003-4B8F-9D11-0000000000C3"};
    std::vector<CardSwingStruct> vec;
    vec.reserve(static_cast<std::size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        CardSwingStruct s;
        s.nAlarmId = i;
        // Cards and persons repeat after 500 swipes: swipes 0 and 500 both carry card 10000000 and
        // Person 0.
        s.strCardNo = std::to_string(10000000 + i % 500);
        s.strPersonName = "Person " + std::to_string(i % 500);
        s.strDepartment = "Engineering";
        s.tEventTime = 1700000000 + i;
        s.strPosition = "Main Building Controller:Main Entrance Reader";
        s.strDirection = i % 2 ? "Enter" : "Exit";
        s.strEventText = QStringLiteral("Legal Card Authenticated");
        // The remainder by 3 decides both camera and device: swipe 0 has no camera and the first
        // device, swipes 1 and 2 have camera 101 and the second and third device.
        s.nLinkCameraId = i % 3 ? 101 : -1;
        s.strDeviceGUID = kDevices[i % 3];
        s.strCardReaderGUID = "MB-RDR-01";
        s.strCardText = "Staff card";
        s.bMapLink = i % 2;
        // One swipe in four also carries identity card data, so both the short and the long path
        // of an intake are part of the measured mix.
        if (i % 4 == 0) {
            s.nIDCardInfoExist = 1;
            s.nIDSex = 1;
            s.nIDNation = 1;
            s.strIDName = s.strPersonName;
            s.strIDBirth = "19800101";
            s.strIDAddress = "1 Quay Road";
            s.strIDIssuingAuthority = "Quay Office";
            s.strIDStartDate = "20100101";
            s.strIDEndDate = "20300101";
        }
        vec.push_back(s);
    }
    return vec;
}

// The same row as the card-swipe model builds, as QStandardItems.
class CStandardItemIntake
{
public:
    // The model is borrowed and must outlive this object. The two pixmaps are loaded once here, so
    // loading them is not part of the timed intake.
    explicit CStandardItemIntake(QStandardItemModel* pModel)
        : m_pModel(pModel)
        , m_pixMapLink(":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/MapLink.png")
        , m_pixMapLinkDisable(":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/MapLinkDisable.png")
    {
        m_pModel->setColumnCount(CCardSwingModel::ColumnCount);
    }

    void Add(const CardSwingStruct& s)
    {
        using VantrelGUIToolkit::ConvertToUnicode;
        // Trimming comes before inserting, so the model never exceeds the cap: at 1000 rows, row
        // 999 goes and the insert brings the count back to 1000. New rows enter at the top, so the
        // last row is the oldest.
        if (m_pModel->rowCount() >= kCap) {
            m_pModel->removeRow(m_pModel->rowCount() - 1);
        }
        // The items are filled before they belong to the model, so their setData calls emit no
        // change signals. The proxy sees one insertion for the finished row.
        QList<QStandardItem*> items;
        const QString strCardNo = ConvertToUnicode(s.strCardNo.c_str());
        // Alarm id and card number go on every column, so they can be read from whichever cell of
        // the row is at hand.
        for (int c = 0; c < CCardSwingModel::ColumnCount; ++c) {
            QStandardItem* p = new QStandardItem();
            p->setData(s.nAlarmId, CCardSwingModel::AlarmIdRole);
            p->setData(strCardNo, CCardSwingModel::CardNoRole);
            items.append(p);
        }
        items[0]->setData(strCardNo, Qt::DisplayRole);
        items[1]->setData(ConvertToUnicode(s.strPersonName.c_str()), Qt::DisplayRole);
        items[2]->setData(ConvertToUnicode(s.strDepartment.c_str()), Qt::DisplayRole);
        items[4]->setData(QString::fromStdString(Corvane::TimeUtil::TimeT2StrDatetime(s.tEventTime)), Qt::DisplayRole);
        items[5]->setData(ConvertToUnicode(s.strPosition.c_str()), Qt::DisplayRole);
        items[6]->setData(ConvertToUnicode(s.strDirection.c_str()), Qt::DisplayRole);
        items[7]->setData(s.strEventText, Qt::DisplayRole);
        items[3]->setData(ConvertToUnicode(s.strCardText.c_str()), Qt::DisplayRole);
        items[1]->setData(s.nIDCardInfoExist, CCardSwingModel::IDCardExistRole);
        // Without identity card data these roles stay unset and read back as invalid variants;
        // only the flag above is stored for every row.
        if (s.nIDCardInfoExist == 1) {
            items[1]->setData(ConvertToUnicode(s.strIDName.c_str()), CCardSwingModel::IDNameRole);
            items[1]->setData(s.nIDSex, CCardSwingModel::IDSexRole);
            items[1]->setData(s.nIDNation, CCardSwingModel::IDNationRole);
            items[1]->setData(QString::fromStdString(s.strIDBirth), CCardSwingModel::IDBirthRole);
            items[1]->setData(strCardNo, CCardSwingModel::IDNumberRole);
            items[1]->setData(ConvertToUnicode(s.strIDAddress.c_str()), CCardSwingModel::IDAddressRole);
            items[1]->setData(ConvertToUnicode(s.strIDIssuingAuthority.c_str()), CCardSwingModel::IDAuthorityRole);
            // Both dates are joined into one text, here 20100101-20300101.
            items[1]->setData(QString::fromStdString(s.strIDStartDate) + "-" + QString::fromStdString(s.strIDEndDate),
                              CCardSwingModel::IDValidityRole);
        }
        QStandardItem* p8 = items[8];
        p8->setData(s.bMapLink ? 1 : 0, CCardSwingModel::MapLinkRole);
        p8->setData(s.bMapLink ? m_pixMapLink : m_pixMapLinkDisable, 436);
        p8->setData(QObject::tr("Goto Emap"), 466);
        p8->setData(static_cast<qint64>(s.tEventTime), CCardSwingModel::EventTimeRole);
        p8->setData(QString::fromStdString(s.strDeviceGUID), CCardSwingModel::DeviceGUIDRole);
        p8->setData(QString::fromStdString(s.strCardReaderGUID), CCardSwingModel::CardReaderGUIDRole);
        // -1 means no linked camera: the row counts as offline and its camera id role stays unset.
        if (s.nLinkCameraId == -1) {
            p8->setData(0, CCardSwingModel::CameraOnlineRole);
        } else {
            // The lookup runs for each swipe with a camera, so its cost is part of the measured
            // rate. A camera that is not found is stored as offline, but its id is kept.
            const vantreldesk::ICamera* pCamera = CObjectSingleton<CPublicClientController>::Instance()->GetICameraByID(
                static_cast<unsigned int>(s.nLinkCameraId));
            p8->setData(pCamera && pCamera->IsOnline() ? 1 : 0, CCardSwingModel::CameraOnlineRole);
            p8->setData(s.nLinkCameraId, CCardSwingModel::CameraIdRole);
        }
        p8->setData(0, CCardSwingModel::PictureAttachedRole);
        // The model takes ownership of the items here, so nothing is deleted in this class.
        m_pModel->insertRow(0, items);
    }

private:
    QStandardItemModel* m_pModel;
    QPixmap m_pixMapLink;
    QPixmap m_pixMapLinkDisable;
};

// The card log's arrangement: a device filter on role 1263 of the operation column, a table view on it.
struct CView
{
    // The proxy is declared before the view, so the view that uses it is destroyed first.
    QSortFilterProxyModel proxy;
    QTableView view;

    explicit CView(QAbstractItemModel* pModel)
    {
        proxy.setSourceModel(pModel);
        // The filter reads the device GUID from the operation column only. The intake above sets
        // that role on item 8 alone, so the two must stay the same column.
        proxy.setFilterRole(CCardSwingModel::DeviceGUIDRole);
        proxy.setFilterKeyColumn(CCardSwingModel::ColumnOperation);
        // The anchored pattern accepts the first two of the three devices. Of the 1000 fill swipes
        // 667 pass and 333 are rejected, so the proxy does both kinds of work.
        proxy.setFilterRegularExpression(QStringLiteral("^(7C1E0A52-0001-4B8F-9D11-0000000000A1|7C1E0A52-0002-4B8F-9D11-0000000000B2)$"));
        view.setModel(&proxy);
        view.resize(900, 400);
        view.show();
    }
};

// The untimed fill brings the model to its cap first, so each timed swipe pays for a trim as well
// as an insert.
template <typename FnAdd>
double Run(const std::vector<CardSwingStruct>& vecFill, const std::vector<CardSwingStruct>& vecSwipes, FnAdd fnAdd)
{
    for (const CardSwingStruct& s : vecFill) {
        fnAdd(s);
    }
    // Events left over from the fill are handled before the timer starts, so they do not count
    // against the swipes.
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (const CardSwingStruct& s : vecSwipes) {
        fnAdd(s);
    }
    // The loop above does not turn the event loop, so work the view has posted runs here, still
    // inside the timing.
    QCoreApplication::processEvents();
    const qint64 nsElapsed = timer.nsecsElapsed();
    // Nanoseconds become swipes per second: 20000 swipes in 500000000 ns give 40000. A zero
    // reading yields 0 instead of a division by zero.
    return nsElapsed > 0 ? vecSwipes.size() * 1e9 / double(nsElapsed) : 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when QApplication is constructed, so the default must be in the
    // environment before that. A value already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    InitHostResources();

    int nSwipes = 20000;
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--quick"))) {
        nSwipes = 2000;
    }
    // Read after --quick, so an explicit count overrides it wherever it stands. Text that is not a
    // number converts to 0 and is raised to 1.
    const int nAt = args.indexOf(QStringLiteral("--swipes"));
    if (nAt > 0 && nAt + 1 < args.size()) {
        nSwipes = qMax(1, args.at(nAt + 1).toInt());
    }

    const std::vector<CardSwingStruct> vecFill = MakeSwipes(kCap);
    const std::vector<CardSwingStruct> vecSwipes = MakeSwipes(nSwipes);

    double dCard = 0.0;
    {
        // The scope destroys this view and model before the second measurement, so only one view
        // is alive during each run. The model is declared first because the view and proxy must go
        // before it.
        CCardSwingModel model;
        CView view(&model);
        dCard = Run(vecFill, vecSwipes, [&](const CardSwingStruct& s) { model.AddCardRecord(s); });
        // A different row count would make the two rates incomparable, so the run ends with status
        // 1 before the second measurement.
        if (model.rowCount() != kCap) {
            std::fprintf(stderr, "card-swipe model holds %d rows, expected %d\n", model.rowCount(), kCap);
            return 1;
        }
    }
    double dStandard = 0.0;
    {
        QStandardItemModel model;
        CStandardItemIntake intake(&model);
        CView view(&model);
        dStandard = Run(vecFill, vecSwipes, [&](const CardSwingStruct& s) { intake.Add(s); });
    }

    std::printf("card-swipe intake at the %d-row cap, %d swipes, proxy and table view attached\n", kCap, nSwipes);
    std::printf("  CCardSwingModel:    %10.0f swipes/s\n", dCard);
    std::printf("  QStandardItemModel: %10.0f swipes/s\n", dStandard);
    // 60000 against 20000 swipes per second prints 3.00x. The goal is only printed: missing it
    // does not change the exit status.
    std::printf("  ratio:              %10.2fx (goal: 3x)\n", dStandard > 0 ? dCard / dStandard : 0.0);
    return 0;
}
