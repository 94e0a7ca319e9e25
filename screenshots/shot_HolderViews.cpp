// The holder views offscreen with a realistic swipe: the holder panel on a
// plain swipe, the details dialog of a holder with an ID card, and the ID
// card view. With ZORVEL_SCREENSHOT_DIR set, the pictures are written there
// as holder-panel.png, holder-details-dialog.png and id-card-view.png
// (docs/images/ holds the committed ones).
#include <QtTest>

#include <QDir>

#include "HolderFixture.h"
#include "ui/card-monitor/CardHolderDetailsInfor.h"
#include "ui/card-monitor/IDCardWidget.h"
#include "ui/card-monitor/RealCardRecordHolderInfo.h"

using namespace HolderFixture;
using StatusMonitorPlugin::CCardHolderDetailsInfor;
using StatusMonitorPlugin::CIDCardWidget;
using StatusMonitorPlugin::CRealCardRecordHolderInfo;
using StatusMonitorPlugin::IDCardInfoStruct;

namespace {

void Save(const QImage& image, const char* szFile)
{
    const QByteArray baDir = qgetenv("ZORVEL_SCREENSHOT_DIR");
    if (baDir.isEmpty()) {
        return;
    }
    QDir().mkpath(QString::fromLocal8Bit(baDir));
    QVERIFY(image.save(QDir(QString::fromLocal8Bit(baDir)).filePath(QLatin1String(szFile))));
}

// How many pixels of the area differ from its top-left pixel: a label
// with a picture in it is not one flat colour.
int Variety(const QImage& image, const QRect& rect)
{
    const QRgb first = image.pixel(rect.topLeft());
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); y += 3) {
        for (int x = rect.left(); x <= rect.right(); x += 3) {
            n += image.pixel(x, y) != first ? 1 : 0;
        }
    }
    return n;
}

IDCardInfoStruct AliceCard()
{
    IDCardInfoStruct card;
    card.strName = QStringLiteral("Alice Moreau");
    card.strBirth = QStringLiteral("19700110");
    card.strAddress = QStringLiteral("10 Harbour Street, Port City");
    card.strIdNumber = QStringLiteral("110101199001011234");
    card.strIssuingAuthority = QStringLiteral("Port City Public Security Bureau");
    card.strValidity = QStringLiteral("2015.01.01-2035.01.01");
    card.strPhotoUrl = sim::CPictureAddress::Photo(QStringLiteral("10000001"));
    card.strDeviceGUID = kMainGuid;
    card.nSex = 2;
    card.nNation = 1;
    return card;
}

QRect InWindow(const QWidget* pWidget, const QWidget* pWindow, qreal dpr)
{
    const QRect rect(pWidget->mapTo(pWindow, QPoint(0, 0)), pWidget->size());
    return QRect(rect.topLeft() * dpr, rect.size() * dpr);
}

} // namespace

class ShotHolderViews : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    void init() { m_fixture.Init(); }

    void holderPanel()
    {
        CRealCardRecordHolderInfo panel;
        panel.resize(452, 356);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.SetData(QStringLiteral("10000002"), Capture(1042), kMainGuid);
        panel.SetStackedIndex(1);
        panel.SetAutoSelectState(Qt::Checked);
        QCoreApplication::processEvents();

        const QImage image = panel.grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        QVERIFY(Variety(image, InWindow(panel.findChild<QLabel*>("m_pRegister"), &panel, dpr)) > 100);
        QVERIFY(Variety(image, InWindow(panel.findChild<QLabel*>("m_pSnapPicture"), &panel, dpr)) > 100);
        // Nothing spills over the panel: it keeps its size.
        QCOMPARE(panel.size(), QSize(452, 356));
        Save(image, "holder-panel.png");
    }

    void detailsDialog()
    {
        CCardHolderDetailsInfor dlg;
        dlg.SetCardHolderInfo(QStringLiteral("10000001"));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCoreApplication::processEvents();
        const QImage image = dlg.grab().toImage();
        QCOMPARE(image.size(), QSize(637, 400) * image.devicePixelRatio());
        QVERIFY(Variety(image, InWindow(dlg.findChild<QLabel*>("m_pRegistPicture"), &dlg, image.devicePixelRatio())) > 100);
        Save(image, "holder-details-dialog.png");
    }

    void idCardView()
    {
        // The face and the back side by side.
        QWidget window;
        window.setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
        auto* pFace = new CIDCardWidget(&window);
        auto* pBack = new CIDCardWidget(&window);
        pFace->move(10, 10);
        pBack->move(270, 10);
        window.resize(530, 200);
        pFace->SetIDCardInfo(AliceCard());
        pBack->SetIDCardInfo(AliceCard());
        pBack->OnChangePixmap();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        const QImage image = window.grab().toImage();
        QVERIFY(Variety(image, InWindow(pFace->findChild<QLabel*>("m_pPhoto"), &window, image.devicePixelRatio())) > 50);
        Save(image, "id-card-view.png");
    }
};

QTEST_MAIN(ShotHolderViews)
#include "shot_HolderViews.moc"
