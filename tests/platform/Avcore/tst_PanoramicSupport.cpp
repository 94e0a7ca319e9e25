// What decides whether a panoramic view can be offered: the multimedia
// library's version text, a player's own answer and whether the client's
// Direct3D display library is there, each as the stand-ins give it by
// default and as a test scripts it.
#include <QtTest>

#include <Avcore/AvcoreLib.h>
#include <Avcore/PlayBase.h>
#include <Replix/BasePlayback.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/D3DSupport.h>

class TestPanoramicSupport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }

    void defaults()
    {
        QVERIFY(QString::fromStdString(Avcore::AvcoreLibVersion()).contains(QLatin1String("Linux")));
        QVERIFY(!QString::fromStdString(Avcore::AvcoreLibVersion()).contains(QLatin1String("Win64")));
        QVERIFY(VantrelGUIToolkit::IsContainD3DDLL());
        Replix::CBasePlayback playback;
        QVERIFY(!playback.IsSupportFishEyeAndEagleFuc());
        QCOMPARE(StandIn::Journal::Instance().Last(QStringLiteral("CPlayBase::IsSupportFishEyeAndEagleFuc")).vResult,
                 QVariant(false));
    }

    // Each answer is scriptable on its own, so both ways of deciding can be
    // driven: a 64-bit Windows version text with the player's answer, or
    // any other text with the display library's.
    void scripted_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("player");
        QTest::addColumn<bool>("d3d");
        QTest::newRow("Win64, player yes, no D3D") << "Avcore 1.0.0 Win64" << true << false;
        QTest::newRow("Win64, player no, D3D") << "Avcore 1.0.0 Win64" << false << true;
        QTest::newRow("Linux, player yes, no D3D") << "Avcore 1.0.0 Linux64" << true << false;
    }

    void scripted()
    {
        QFETCH(QString, version);
        QFETCH(bool, player);
        QFETCH(bool, d3d);
        StandIn::Script& script = StandIn::Script::Instance();
        script.SetAnswer(QStringLiteral("Avcore::AvcoreLibVersion"), version);
        script.SetAnswer(QStringLiteral("CPlayBase::IsSupportFishEyeAndEagleFuc"), player);
        script.SetAnswer(QStringLiteral("VantrelGUIToolkit::IsContainD3DDLL"), d3d);
        Replix::CBasePlayback playback;
        const Avcore::CPlayBase& base = playback;
        QCOMPARE(QString::fromStdString(Avcore::AvcoreLibVersion()), version);
        QCOMPARE(base.IsSupportFishEyeAndEagleFuc(), player);
        QCOMPARE(VantrelGUIToolkit::IsContainD3DDLL(), d3d);
    }
};

QTEST_MAIN(TestPanoramicSupport)
#include "tst_PanoramicSupport.moc"
