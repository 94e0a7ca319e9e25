// The video link page: the disconnected-camera picture, its text, and the
// button that asks the host for its event management frame.
#include <QtTest>

#include <VantrelGUIToolkit/Label.h>
#include <VantrelGUIToolkit/PushButton.h>

#include <PageHelpers.h>
#include <SimHost.h>
#include <SitePictures.h>

#include "ui/card-monitor/VideoLink.h"

using StatusMonitorPlugin::CVideoLink;

namespace {
// The key under which the simulated host counts this request; it has to match the recorded name
// exactly, or Calls() would not find it.
const QString kRequest = QStringLiteral("CPublicClientController::SignalShowEventManagementFrame");
}

class TestVideoLink : public QObject
{
    Q_OBJECT
private:
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    // No manager is needed for this page. The click test compares absolute counts, so it relies on
    // each test starting with no earlier requests.
    void init() { m_host.Init(TestSupport::CSimHost::NoManager); }
    void cleanup() { m_host.Cleanup(); }

    void showsTheDisconnectedCamera()
    {
        // Declared before the page so that it is destroyed after it; in the reverse order the
        // parent would delete a child living on the stack.
        QWidget stack;
        CVideoLink page(&stack);
        QCOMPARE(page.objectName(), QStringLiteral("CVideoLinkWidget"));
        // Even with a parent, a window flag would make the page a separate top-level window
        // instead of part of the stack.
        QVERIFY(!page.isWindow());
        QCOMPARE(page.minimumSize(), QSize(150, 30));
        QCOMPARE(TestSupport::Shown(page, "m_pLabelVideoLink"), TestSupport::Placeholder("DisconnectedPicture.png"));
        QCOMPARE(TestSupport::Text(page, "m_pLabelText"), QStringLiteral("Camrea Disconnect."));
        auto* pButton = TestSupport::Child<VantrelGUIToolkit::CPushButton>(page, "m_pBtnVideoLink");
        QVERIFY(pButton);
        QCOMPARE(pButton->text(), QStringLiteral("Video Link"));
        QCOMPARE(pButton->size(), QSize(150, 30));
    }

    // Each press is one request to the host; a second page does not double it.
    void eachClickIsOneRequest()
    {
        CVideoLink page;
        // Neither shown nor clicked: its mere existence would raise the count to 2 on the first
        // click if pages shared their button's connection.
        CVideoLink otherPage;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* pButton = TestSupport::Child<VantrelGUIToolkit::CPushButton>(page, "m_pBtnVideoLink");
        QTest::mouseClick(pButton, Qt::LeftButton);
        QCOMPARE(m_host.Calls(kRequest), 1);
        QTest::mouseClick(pButton, Qt::LeftButton);
        // The count is cumulative, so the second press brings it from 1 to 2.
        QCOMPARE(m_host.Calls(kRequest), 2);
    }
};

QTEST_MAIN(TestVideoLink)
#include "tst_VideoLink.moc"
