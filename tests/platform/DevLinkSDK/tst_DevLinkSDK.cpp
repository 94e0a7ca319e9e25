// The device SDK stand-in: the pictures the simulated controllers serve,
// its errors, and the scripted answers that tests of the callers rely on.
#include <QtTest>

#include <DevLinkSDK/DevLinkSDK.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/PictureAddress.h>
#include <sim/PictureFactory.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>

#include <memory>
#include <vector>

namespace {

// Calls the simulated device SDK through its C interface and checks the pictures, error codes,
// scripted answers and upload states that come back. The site, script and journal are process-wide
// singletons, so init() reloads and clears them before each test body. A typical test finds a
// login id with LoginOf(), builds an address with CPictureAddress and fetches it with Download(),
// which also hands back the last error. The upload and over-long answer tests call the SDK
// directly, because they need the handle or a buffer of their own.
const char* const kMainGuid = "7C1E0A52-0001-4B8F-9D11-0000000000A1";

// An unknown GUID gives -1, which the SDK refuses as a login, so a mistyped GUID shows up as
// WKL_ERR_NOT_LOGGED_IN.
int LoginOf(const QString& strGuid)
{
    sim::SiteController c;
    return sim::CSite::Instance().FindController(strGuid, &c) ? c.nLoginId : -1;
}

// Downloads into a buffer of exactly nSize bytes (so that ASan sees any
// write past it); the picture bytes on success.
bool Download(int nLogin, const QString& strName, WKL_DWORD dwSize, QByteArray* pData,
              WKL_DWORD* pReturned = nullptr, WKL_DWORD* pError = nullptr)
{
    std::unique_ptr<char[]> buf(new char[dwSize]);
    WKL_DWORD dwLen = 0;
    const QByteArray baName = strName.toUtf8();
    const bool bOk = WKL_GetPicture_V30(nLogin, baName.constData(), buf.get(), dwSize, &dwLen) != 0;
    // Read directly after the call, before another SDK call can replace it, and on success too,
    // where WKL_ERR_NONE is expected.
    if (pError) *pError = WKL_GetLastError();
    if (pReturned) *pReturned = dwLen;
    // The reported length can be larger than the buffer, since a scripted answer may claim any
    // length. Taking the smaller of the two keeps the copy inside buf. On failure pData is left as
    // it was.
    if (bOk && pData) *pData = QByteArray(buf.get(), static_cast<int>(std::min(dwLen, dwSize)));
    return bOk;
}

// Smooth scaling to 16 x 16 blends the source pixels first, so the 256 samples read here stand for
// the whole picture and not for a few single points.
QColor AverageColour(const QImage& image)
{
    qint64 r = 0, g = 0, b = 0;
    const QImage small = image.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QColor c = small.pixelColor(x, y);
            r += c.red(); g += c.green(); b += c.blue();
        }
    // 16 x 16 gives 256 samples; the integer division drops the fraction.
    return QColor(int(r / 256), int(g / 256), int(b / 256));
}

} // namespace

class TestDevLinkSDK : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Reloading also undoes changes made by an earlier test, such as the controller that
        // offlineController() switches off.
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }

    void photoAndCaptureLookDifferent()
    {
        const int nLogin = LoginOf(kMainGuid);
        QByteArray baPhoto, baCapture;
        QVERIFY(Download(nLogin, sim::CPictureAddress::Photo("10000001"), 1048576, &baPhoto));
        QVERIFY(Download(nLogin, sim::CPictureAddress::Capture("MB-RDR-01", 7, 1700000000), 1048576, &baCapture));

        QImage photo, capture;
        QVERIFY(photo.loadFromData(baPhoto, "JPG"));
        QVERIFY(capture.loadFromData(baCapture, "JPG"));
        QCOMPARE(photo.size(), QSize(240, 300));
        QCOMPARE(capture.size(), QSize(640, 480));
        // The photo is on the person's colour (bluish for Alice), the capture a dark scene.
        const QColor cPhoto = AverageColour(photo);
        const QColor cCapture = AverageColour(capture);
        // The margin of 30 makes the test depend on a clear blue cast, not on small shifts from
        // JPEG compression.
        QVERIFY2(cPhoto.blue() > cPhoto.red() + 30, qPrintable(cPhoto.name()));
        QVERIFY2(cCapture.lightness() < 90, qPrintable(cCapture.name()));
        // Lightness runs from 0 to 255. With the capture below 90, a gap of more than 40 keeps the
        // two kinds of picture apart at a glance.
        QVERIFY(qAbs(cPhoto.lightness() - cCapture.lightness()) > 40);

        // Two people's photos differ too, and the same address gives the same picture.
        QByteArray baOther, baAgain;
        QVERIFY(Download(nLogin, sim::CPictureAddress::Photo("10000002"), 1048576, &baOther));
        QVERIFY(Download(nLogin, sim::CPictureAddress::Photo("10000001"), 1048576, &baAgain));
        QVERIFY(baOther != baPhoto);
        // Comparing the encoded bytes requires both the drawing and the JPEG encoding to be
        // repeatable.
        QCOMPARE(baAgain, baPhoto);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("nLogin");
        QTest::addColumn<QString>("strName");
        QTest::addColumn<uint>("dwSize");
        QTest::addColumn<uint>("dwError");
        const int nMain = LoginOf(kMainGuid);
        const QString strCapture = sim::CPictureAddress::Capture("MB-RDR-01", 1, 1700000000);
        QTest::newRow("unknown login") << 999 << strCapture << 1048576u << uint(WKL_ERR_NOT_LOGGED_IN);
        QTest::newRow("login -1") << -1 << strCapture << 1048576u << uint(WKL_ERR_NOT_LOGGED_IN);
        // The address is well formed and the reader exists, but a login reaches only its own
        // controller's readers. swipeAddressParts() fetches a picture of this same reader through
        // the other controller's login.
        QTest::newRow("reader of another controller") << nMain
            << sim::CPictureAddress::Capture("WH-RDR-01", 1, 1700000000) << 1048576u << uint(WKL_ERR_NO_PICTURE);
        QTest::newRow("unknown reader") << nMain
            << sim::CPictureAddress::Capture("NO-SUCH", 1, 1700000000) << 1048576u << uint(WKL_ERR_NO_PICTURE);
        QTest::newRow("unknown card") << nMain << sim::CPictureAddress::Photo("424242") << 1048576u
            << uint(WKL_ERR_NO_PICTURE);
        // A joined address is not a picture name: the caller has to split it at "##" and fetch
        // each part by itself.
        QTest::newRow("joined address") << nMain
            << sim::CPictureAddress::ForSwipe("MB-RDR-01", 1, 1700000000, "10000001", true) << 1048576u
            << uint(WKL_ERR_NO_PICTURE);
        QTest::newRow("malformed") << nMain << QStringLiteral("sim://capture/MB-RDR-01/x/1") << 1048576u
            << uint(WKL_ERR_NO_PICTURE);
        // An empty name counts as a bad parameter, unlike a name that merely leads to no picture.
        QTest::newRow("empty name") << nMain << QString() << 1048576u << uint(WKL_ERR_PARAMETER);
        // Same login and address as a valid request; only the 1024-byte buffer causes the refusal,
        // so a picture that does not fit is refused and not cut.
        QTest::newRow("buffer too small") << nMain << strCapture << 1024u << uint(WKL_ERR_BUFFER_TOO_SMALL);
    }

    void refusals()
    {
        QFETCH(int, nLogin);
        QFETCH(QString, strName);
        QFETCH(uint, dwSize);
        QFETCH(uint, dwError);
        // Download() starts its own length at 0 and copies it out on failure as well, so the 77 is
        // replaced. The 0 expected below means that the SDK reported no length for the refused
        // call.
        WKL_DWORD dwReturned = 77, dwGot = 0;
        QVERIFY(!Download(nLogin, strName, dwSize, nullptr, &dwReturned, &dwGot));
        QCOMPARE(dwGot, WKL_DWORD(dwError));
        QCOMPARE(dwReturned, WKL_DWORD(0));
        // Refused calls are journalled too, with a false result.
        QCOMPARE(StandIn::Journal::Instance().Last("WKL_GetPicture_V30").vResult.toBool(), false);
    }

    void offlineController()
    {
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        // The change is made in a copy and takes effect only when that copy is loaded. The
        // controller keeps its login id, so the error is about the device being offline and not
        // about the login.
        site.lstControllers[0].bOnline = false;
        sim::CSite::Instance().Load(site);
        WKL_DWORD dwError = 0;
        QVERIFY(!Download(site.lstControllers[0].nLoginId, sim::CPictureAddress::Photo("10000001"), 1048576,
                          nullptr, nullptr, &dwError));
        QCOMPARE(dwError, WKL_DWORD(WKL_ERR_DEVICE_OFFLINE));
    }

    void swipeAddressParts()
    {
        const QString strJoined = sim::CPictureAddress::ForSwipe("WH-RDR-01", 12, 1700000000, "10000004", true);
        // The capture comes first and the ID-card photo second. Exactly two parts also shows that
        // neither address contains the separator itself.
        const QStringList parts = strJoined.split(QStringLiteral("##"));
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0), sim::CPictureAddress::Capture("WH-RDR-01", 12, 1700000000));
        QCOMPARE(parts.at(1), sim::CPictureAddress::Photo("10000004"));
        // The WH reader belongs to this second controller, so the main controller's login would
        // get WKL_ERR_NO_PICTURE for the capture.
        const int nLogin = LoginOf("7C1E0A52-0002-4B8F-9D11-0000000000B2");
        QVERIFY(Download(nLogin, parts.at(0), 1048576, nullptr));
        QVERIFY(Download(nLogin, parts.at(1), 1048576, nullptr));
        // Without ID-card data the address is the capture alone.
        QCOMPARE(sim::CPictureAddress::ForSwipe("WH-RDR-01", 12, 1700000000, "10000004", false), parts.at(0));
        // A GUID with "/" or "#" cannot change how the address reads.
        const QString strOdd = sim::CPictureAddress::Capture("A/B##C", 3, 5);
        // The separator characters are escaped in the address, and Parse() has to turn them back:
        // "A/B##C" goes in and the same text comes out, with alarm 3 and time 5 still in their own
        // fields.
        QVERIFY(!strOdd.contains("##"));
        const sim::PictureAddress addr = sim::CPictureAddress::Parse(strOdd);
        QCOMPARE(int(addr.kind), int(sim::PictureAddress::Kind::Capture));
        QCOMPARE(addr.strReaderGuid, QStringLiteral("A/B##C"));
        QCOMPARE(addr.nAlarmId, 3u);
        QCOMPARE(addr.tSwipe, qint64(5));
    }

    void scriptedAnswers()
    {
        const int nLogin = LoginOf(kMainGuid);
        const QString strName = sim::CPictureAddress::Photo("10000001");
        auto& script = StandIn::Script::Instance();

        // The last argument limits the answer to one call. A bare false carries no code, so this
        // function falls back to WKL_ERR_NO_PICTURE.
        script.SetAnswer("WKL_GetPicture_V30", false, 1);
        WKL_DWORD dwError = 0;
        QVERIFY(!Download(nLogin, strName, 1048576, nullptr, nullptr, &dwError));
        QCOMPARE(dwError, WKL_DWORD(WKL_ERR_NO_PICTURE));

        // A map can name the error itself; 42 is passed through unchanged.
        script.SetAnswer("WKL_GetPicture_V30", QVariantMap{{"result", false}, {"error", 42}}, 1);
        QVERIFY(!Download(nLogin, strName, 1048576, nullptr, nullptr, &dwError));
        QCOMPARE(dwError, WKL_DWORD(42));

        // The script is used up: the site answers again and clears the error.
        QVERIFY(Download(nLogin, strName, 1048576, nullptr, nullptr, &dwError));
        QCOMPARE(dwError, WKL_DWORD(WKL_ERR_NONE));

        // A plain byte array is served as the picture without having to be a JPEG. Its size
        // becomes the length: 3 bytes in a 16-byte buffer.
        script.SetAnswer("WKL_GetPicture_V30", QByteArray("abc"), 1);
        QByteArray baData;
        WKL_DWORD dwLen = 0;
        QVERIFY(Download(nLogin, strName, 16, &baData, &dwLen));
        QCOMPARE(baData, QByteArray("abc"));
        QCOMPARE(dwLen, WKL_DWORD(3));
    }

    void overLongAnswerStaysInBuffer_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<uint>("dwExpected");
        // Length and data can be scripted separately: this row claims 5000000 bytes without
        // supplying them, while the next one supplies 300 real bytes for a buffer of 100.
        QTest::newRow("length beyond buffer") << QVariantMap{{"result", true}, {"length", 5000000}} << 5000000u;
        QTest::newRow("data beyond buffer") << QVariantMap{{"result", true}, {"data", QByteArray(300, 'x')}} << 300u;
    }

    void overLongAnswerStaysInBuffer()
    {
        QFETCH(QVariantMap, answer);
        QFETCH(uint, dwExpected);
        StandIn::Script::Instance().SetAnswer("WKL_GetPicture_V30", answer, 1);
        // A 100-byte heap buffer: ASan would report a write past it.
        std::vector<char> buf(100, 0);
        WKL_DWORD dwLen = 0;
        const QByteArray baName = sim::CPictureAddress::Photo("10000001").toUtf8();
        // The call succeeds and reports the full length, 300 for the second row, although only 100
        // bytes can be in the buffer. A caller must therefore limit the length before using it, as
        // Download() does.
        QVERIFY(WKL_GetPicture_V30(LoginOf(kMainGuid), baName.constData(), buf.data(), 100, &dwLen));
        QCOMPARE(dwLen, WKL_DWORD(dwExpected));
    }

    void upload()
    {
        const int nLogin = LoginOf(kMainGuid);
        const QByteArray baPicture = sim::CPictureFactory::ToJpeg(QImage(8, 8, QImage::Format_RGB32));
        WKL_UPLOAD_PICTURE_REQUEST req{};
        req.dwSize = sizeof(req);
        req.dwChannel = 1;
        req.byPictureType = 1;
        // The request only points at the picture bytes, so baPicture has to outlive the calls that
        // use req.
        req.pPicture = baPicture.constData();
        req.dwPictureLen = static_cast<WKL_DWORD>(baPicture.size());
        // The record contains a pointer, so its size depends on the platform; this pins the layout
        // that the SDK is given.
        QCOMPARE(sizeof(req), size_t(160));

        const WKL_LONG h = WKL_UploadFile_V40(nLogin, WKL_UPLOAD_PICTURE, &req, sizeof(req), nullptr, nullptr, 0);
        QVERIFY(h >= 0);
        WKL_DWORD dwProgress = 0;
        // The upload advances by being polled, not by time: the first query says in progress and
        // the second says done, so no waiting is needed and an extra query here would break the
        // order.
        QCOMPARE(WKL_GetUploadState(h, &dwProgress), WKL_LONG(WKL_UPLOAD_IN_PROGRESS));
        QCOMPARE(WKL_GetUploadState(h, &dwProgress), WKL_LONG(WKL_UPLOAD_DONE));
        // Four bytes leave room for three characters and the terminator.
        char szResult[4];
        QVERIFY(WKL_GetUploadResult(h, szResult, sizeof(szResult)));
        QCOMPARE(qstrlen(szResult), 3u); // cut to the buffer, terminated
        QVERIFY(WKL_UploadClose(h));
        // The first close gives up the handle, so a second close of the same handle must fail.
        QVERIFY(!WKL_UploadClose(h));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(WKL_ERR_INVALID_HANDLE));

        QCOMPARE(WKL_UploadFile_V40(999, WKL_UPLOAD_PICTURE, &req, sizeof(req), nullptr, nullptr, 0), WKL_LONG(-1));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(WKL_ERR_NOT_LOGGED_IN));
        // The size argument stays right and only the size word inside the record is wrong, so this
        // shows that the word is checked too.
        req.dwSize = 12;
        QCOMPARE(WKL_UploadFile_V40(nLogin, WKL_UPLOAD_PICTURE, &req, sizeof(req), nullptr, nullptr, 0), WKL_LONG(-1));
        QCOMPARE(WKL_GetLastError(), WKL_DWORD(WKL_ERR_PARAMETER));
    }
};

// Creates a GUI application object, where the guiless form gives only a QCoreApplication; Qt's
// font handling needs the former.
QTEST_MAIN(TestDevLinkSDK)
#include "tst_DevLinkSDK.moc"
