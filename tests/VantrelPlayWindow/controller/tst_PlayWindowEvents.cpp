// The play-window events: defaults, construction from the libraries'
// records with the kind maps, copies that never map twice, the meta types
// they register, and a live event crossing from a worker thread whole.
#include <QMetaType>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "controller/EventDownloadEvent.h"
#include "controller/LiveViewEvent.h"
#include "controller/PlaybackDownloadEvent.h"
#include "controller/PlaybackRemoteEvent.h"
#include "controller/SearchFileEvent.h"

using namespace VantrelPlayWindow;

namespace {

// Fills the id, the name and one fixed channel GUID; the other fields keep the defaults of the
// structure.
vantreldesk::CameraStruct Camera(int nId, const char* szName)
{
    vantreldesk::CameraStruct stru;
    stru.nCameraID = nId;
    stru.strCameraName = szName;
    stru.struChannel.strChannelGUID = "CH-0102";
    return stru;
}

// Emits a live event from whatever thread calls Send.
class CSender : public QObject
{
    Q_OBJECT
public:
    // The signal is emitted in the calling thread, not in the one the sender lives in. Qt compares
    // that calling thread with the receiver's to choose between a direct and a queued delivery.
    void Send(const CLiveViewEvent& event) { emit SignalEvent(event); }
signals:
    // The type is written with its namespace so that the signature carries the same name as the
    // registered meta type, by which a queued delivery can find out how to copy the argument.
    void SignalEvent(VantrelPlayWindow::CLiveViewEvent event);
};

// Keeps a copy of each event and the thread it was handled in, in two lists that grow together, so
// equal positions belong to the same call.
class CReceiver : public QObject
{
    Q_OBJECT
public:
    QList<CLiveViewEvent> lstEvents;
    QList<QThread*> lstThreads;
public slots:
    void OnEvent(VantrelPlayWindow::CLiveViewEvent event)
    {
        lstEvents.append(event);
        lstThreads.append(QThread::currentThread());
    }
};

} // namespace

class tst_PlayWindowEvents : public QObject
{
    Q_OBJECT

private slots:
    void defaultLiveEvent();
    void liveEventFromRecord();
    void liveEventCopies();
    void metaTypesRegistered_data();
    void metaTypesRegistered();
    void liveEventFromWorkerThread();
    void playbackKindMap_data();
    void playbackKindMap();
    void playbackEventFromRecord();
    void playbackEventDefaults();
    void playbackCopyKeepsKind();
    void searchKindMap_data();
    void searchKindMap();
    void searchEventFromRecord();
    void downloadKindMap_data();
    void downloadKindMap();
    void downloadEvents();
};

void tst_PlayWindowEvents::defaultLiveEvent()
{
    const CLiveViewEvent event;
    // 1000 is QEvent::User, the first value Qt leaves to applications. All the play-window events
    // share it, so receivers must tell them apart by something other than type().
    QCOMPARE(int(event.type()), 1000);
    // A default event is not neutral: its code is 1, which is the same as PreviewStopped, rather
    // than 0.
    QCOMPARE(event.GetEventCode(), 1);
    // The id is unsigned here, so "no camera" is the all-ones value, whereas the camera structure
    // in the playback events uses a signed -1.
    QCOMPARE(event.GetCameraID(), 0xFFFFFFFFu);
    QVERIFY(event.GetFilePath().empty());
    QCOMPARE(event.GetErrorModule(), 0);
    QCOMPARE(event.GetErrorCode(), 0);
    QVERIFY(!event.IsReconnectAfterFailure());
    QCOMPARE(event.GetEventCode(), int(CLiveViewEvent::PreviewStopped));
}

void tst_PlayWindowEvents::liveEventFromRecord()
{
    Livora::CPreviewObserver::Param param;
    param.nCode = 4;
    param.nCameraID = 104;
    param.strFilePath = "/rec/104_20261227.mp4";
    param.nErrorModule = 2;
    param.nErrorCode = 17;
    const CLiveViewEvent event(param);
    QCOMPARE(event.GetEventCode(), 4);
    QCOMPARE(event.GetCameraID(), 104u);
    QCOMPARE(event.GetFilePath(), std::string("/rec/104_20261227.mp4"));
    QCOMPARE(event.GetErrorModule(), 2);
    QCOMPARE(event.GetErrorCode(), 17);
    // The library's record has no field for this flag; it is a separate constructor argument and
    // false when left out.
    QVERIFY(!event.IsReconnectAfterFailure());

    param.nCode = 6;
    // Both ways of building the event, from a record and from single values, must pass the flag
    // on.
    QVERIFY(CLiveViewEvent(param, true).IsReconnectAfterFailure());
    QVERIFY(CLiveViewEvent(6, 104, std::string(), 0, 0, true).IsReconnectAfterFailure());
}

void tst_PlayWindowEvents::liveEventCopies()
{
    const CLiveViewEvent original(7, 104, "f", 3, 9, true);
    const CLiveViewEvent copy(original);
    CLiveViewEvent assigned;
    // The target starts as a default event with code 1 and no camera, so each value checked below
    // has to be overwritten by the assignment.
    assigned = original;
    // The cast gives both pointers the same type, without which the loop could not deduce the type
    // of the braced list.
    for (const CLiveViewEvent* pEvent : {&copy, const_cast<const CLiveViewEvent*>(&assigned)}) {
        QCOMPARE(int(pEvent->type()), 1000);
        QCOMPARE(pEvent->GetEventCode(), 7);
        QCOMPARE(pEvent->GetCameraID(), 104u);
        QCOMPARE(pEvent->GetFilePath(), std::string("f"));
        QCOMPARE(pEvent->GetErrorModule(), 3);
        QCOMPARE(pEvent->GetErrorCode(), 9);
        QVERIFY(pEvent->IsReconnectAfterFailure());
    }
}

void tst_PlayWindowEvents::metaTypesRegistered_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("live") << "VantrelPlayWindow::CLiveViewEvent";
    QTest::newRow("playback") << "VantrelPlayWindow::CPlaybackRemoteEvent";
    QTest::newRow("search") << "VantrelPlayWindow::CSearchFileEvent";
    QTest::newRow("event download") << "VantrelPlayWindow::CEventDownloadEvent";
    QTest::newRow("playback download") << "VantrelPlayWindow::CPlaybackDownloadEvent";
}

void tst_PlayWindowEvents::metaTypesRegistered()
{
    QFETCH(QString, name);
    // Constructing registers (again, harmlessly).
    CLiveViewEvent live;
    // All five kinds are built in each row, so a row does not depend on another one having
    // registered its type earlier.
    CPlaybackRemoteEvent playback;
    CSearchFileEvent search;
    CEventDownloadEvent eventDownload;
    CPlaybackDownloadEvent playbackDownload;
    // Looks the type up by its text name, as queued connections do; the name must include the
    // namespace or the result is UnknownType.
    const int nType = QMetaType::type(name.toLatin1().constData());
    QVERIFY(nType != QMetaType::UnknownType);
    // These flags say that Qt must run the constructor and destructor instead of copying raw
    // bytes, which matters for events that own strings.
    const QMetaType::TypeFlags flags = QMetaType::typeFlags(nType);
    QVERIFY(flags & QMetaType::NeedsConstruction);
    QVERIFY(flags & QMetaType::NeedsDestruction);
    // Without a source object this makes a default-constructed event, which has to be released
    // through the same type id so that the matching destructor runs.
    void* pCopy = QMetaType::create(nType, nullptr);
    QVERIFY(pCopy);
    // The cast from an untyped pointer holds only while the QEvent part lies at the very start of
    // the object.
    QCOMPARE(int(static_cast<QEvent*>(pCopy)->type()), 1000);
    QMetaType::destroy(nType, pCopy);
}

void tst_PlayWindowEvents::liveEventFromWorkerThread()
{
    CSender sender;
    CReceiver receiver;
    // The connection type is left to Qt, which decides at each emission. The emission comes from
    // the worker while the receiver lives in the test's thread, so the event is queued.
    connect(&sender, &CSender::SignalEvent, &receiver, &CReceiver::OnEvent);
    QThread* pWorker = QThread::create([&sender]() {
        Livora::CPreviewObserver::Param param;
        param.nCode = 7;
        param.nCameraID = 104;
        param.strFilePath = std::string(200, 'p');  // not a short string: the copy must own it
        param.nErrorModule = 1;
        param.nErrorCode = 7;
        // The event is a temporary that is gone once Send returns, as is the record when the
        // worker ends; the receiver can only see the copy made for the queue.
        sender.Send(CLiveViewEvent(param, true));
    });
    pWorker->start();
    // The test's thread is blocked here and handles no events, so the worker has finished before
    // the slot can run. This order makes the later checks prove that the copy stands by itself.
    QVERIFY(pWorker->wait(5000));
    delete pWorker;
    // Runs the event loop, which delivers the queued call.
    QTRY_COMPARE(receiver.lstEvents.size(), 1);
    const CLiveViewEvent& event = receiver.lstEvents.first();
    // The slot ran in the receiver's thread and not in the worker; a direct call would have
    // recorded the worker's.
    QCOMPARE(receiver.lstThreads.first(), QThread::currentThread());
    QCOMPARE(event.GetEventCode(), 7);
    QCOMPARE(event.GetCameraID(), 104u);
    QCOMPARE(event.GetFilePath(), std::string(200, 'p'));
    QCOMPARE(event.GetErrorModule(), 1);
    QCOMPARE(event.GetErrorCode(), 7);
    QVERIFY(event.IsReconnectAfterFailure());
}

void tst_PlayWindowEvents::playbackKindMap_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    for (int i = 1; i <= 13; ++i) {
        QTest::newRow(qPrintable(QString::number(i))) << i << i;
    }
    // Pairs of library code and window kind. The map cannot be reversed, since codes 19 and 20
    // both give kind 17, and many results are themselves valid codes, so applying it twice would
    // give a different kind.
    const int kRenumbered[][2] = {{14, 26}, {15, 27}, {16, 25}, {17, 15}, {18, 16}, {19, 17}, {20, 17}, {21, 18},
                                  {22, 19}, {23, 20}, {24, 21}, {25, 22}, {26, 24}, {27, 28}, {28, 14}, {29, 31}};
    for (const auto& pair : kRenumbered) {
        QTest::newRow(qPrintable(QString::number(pair[0]))) << pair[0] << pair[1];
    }
    // Codes outside 1 to 29 fall to kind 0, on both sides of the range.
    for (int nCode : {0, -1, 30, 31, 1000}) {
        QTest::newRow(qPrintable(QString::number(nCode))) << nCode << 0;
    }
}

void tst_PlayWindowEvents::playbackKindMap()
{
    QFETCH(int, code);
    QFETCH(int, kind);
    QCOMPARE(MapPlaybackEventKind(code), kind);
    Replix::CPlaybackObserver::Param param;
    param.nCode = code;
    // The same code goes through the event's constructor as well, to prove that a record is mapped
    // on the way in.
    QCOMPARE(CPlaybackRemoteEvent(param).GetEventKind(), kind);
}

void tst_PlayWindowEvents::playbackEventFromRecord()
{
    Replix::CPlaybackObserver::Param param;
    param.nCode = 19;
    param.nValue1 = 5;
    param.struCamera = Camera(102, "Lobby");
    param.byReserved = 1;
    param.byCameraList = 1;
    param.struFile.strFilePath = "/clips/102.mp4";
    param.struFile.strPicturePath = "/clips/102.jpg";
    param.struFile.tBeginTime = 1766800000;
    param.struFile.tEndTime = 1766800030;
    param.nValue2 = 6;
    param.nErrorModule = 4;
    param.nErrorCode = 23;
    const CPlaybackRemoteEvent event(param);
    QCOMPARE(int(event.type()), 1000);
    QCOMPARE(event.GetEventKind(), 17);
    // GetEventCode answers the mapped kind too, so the library's original 19 cannot be read back
    // from the event.
    QCOMPARE(event.GetEventCode(), 17);
    QVERIFY(event.GetCameraListFlag());
    QCOMPARE(event.GetCameraStruct().nCameraID, 102);
    QCOMPARE(event.GetCameraStruct().strCameraName, std::string("Lobby"));
    QCOMPARE(event.GetFirstValue(), 5);
    QCOMPARE(event.GetSecondValue(), 6);
    QCOMPARE(event.GetFilePath(), std::string("/clips/102.mp4"));
    QCOMPARE(event.GetPicturePath(), std::string("/clips/102.jpg"));
    QCOMPARE(event.GetFileBegTime(), qint64(1766800000));
    QCOMPARE(event.GetFileEndTime(), qint64(1766800030));
    // The record has nothing to set this with; it stays false until SetEnable is called.
    QVERIFY(!event.IsEnable());
    QCOMPARE(event.GetErrorModule(), 4);
    QCOMPARE(event.GetErrorCode(), 23);
}

void tst_PlayWindowEvents::playbackEventDefaults()
{
    // An event made from a kind alone must have the same empty values as a default one; only the
    // kind differs.
    for (const CPlaybackRemoteEvent& event : {CPlaybackRemoteEvent(), CPlaybackRemoteEvent(23)}) {
        QVERIFY(!event.GetCameraListFlag());
        QCOMPARE(event.GetCameraStruct().nCameraID, -1);
        QCOMPARE(event.GetFirstValue(), -1);
        QCOMPARE(event.GetSecondValue(), -1);
        QVERIFY(event.GetFilePath().empty());
        QVERIFY(!event.IsEnable());
        QCOMPARE(event.GetErrorModule(), 0);
        QCOMPARE(event.GetErrorCode(), 0);
    }
    QCOMPARE(CPlaybackRemoteEvent().GetEventKind(), 0);
    CPlaybackRemoteEvent sound(CPlaybackRemoteEvent::kKindSoundEnable);
    // The map would turn 23 into 20. A kind passed as an int already belongs to the window's
    // numbering, so it is stored as given.
    QCOMPARE(sound.GetEventKind(), 23);  // not mapped
    sound.SetEnable(true);
    // The flag is set after construction, so this shows that a copy takes over the current state.
    QVERIFY(CPlaybackRemoteEvent(sound).IsEnable());
}

void tst_PlayWindowEvents::playbackCopyKeepsKind()
{
    Replix::CPlaybackObserver::Param param;
    param.nCode = 28;  // kind 14, which would map on to 26
    const CPlaybackRemoteEvent event(param);
    QCOMPARE(event.GetEventKind(), 14);
    const CPlaybackRemoteEvent copy(event);
    QCOMPARE(copy.GetEventKind(), 14);
    // Starts with another kind, so that 14 can come only from the assignment, and an assignment
    // that mapped again would show as 26.
    CPlaybackRemoteEvent assigned(1);
    assigned = event;
    QCOMPARE(assigned.GetEventKind(), 14);
}

void tst_PlayWindowEvents::searchKindMap_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    // The known codes lie in two groups, 0 to 3 and 12 to 14, which are closed up into kinds 1 to
    // 7. Code 0 is a valid one and gives kind 1, while kind 0 stands for an unknown code.
    const int kMap[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {12, 5}, {13, 6}, {14, 7}, {15, 0}, {-1, 0}};
    for (const auto& pair : kMap) {
        QTest::newRow(qPrintable(QString::number(pair[0]))) << pair[0] << pair[1];
    }
    // The gap between the two groups must give 0 throughout, not a kind counted on from either
    // side.
    for (int nCode = 4; nCode <= 11; ++nCode) {
        QTest::newRow(qPrintable(QString::number(nCode))) << nCode << 0;
    }
}

void tst_PlayWindowEvents::searchKindMap()
{
    QFETCH(int, code);
    QFETCH(int, kind);
    QCOMPARE(MapSearchFileEventKind(code), kind);
}

void tst_PlayWindowEvents::searchEventFromRecord()
{
    Replix::CSearchObserver::Param param;
    param.nCode = 12;
    param.struCamera = Camera(101, "Gate");
    param.nErrorModule = 3;
    param.nErrorCode = 11;
    const CSearchFileEvent event(param);
    QCOMPARE(int(event.type()), 1000);
    QCOMPARE(event.GetEventKind(), 5);
    QCOMPARE(event.GetCameraStruct().strCameraName, std::string("Gate"));
    QCOMPARE(event.GetErrorModule(), 3);
    QCOMPARE(event.GetErrorCode(), 11);
    // The copy keeps kind 5 (mapping 5 again would give 0).
    QCOMPARE(CSearchFileEvent(event).GetEventKind(), 5);
    // A default search event has kind 0, the same as one built from an unknown code.
    QCOMPARE(CSearchFileEvent().GetEventKind(), 0);
}

void tst_PlayWindowEvents::downloadKindMap_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    for (int i = 1; i <= 6; ++i) {
        QTest::newRow(qPrintable(QString::number(i))) << i << i;
    }
    // The two values just outside the range 1 to 6, where the numbers stay as they are.
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("7") << 7 << 0;
}

void tst_PlayWindowEvents::downloadKindMap()
{
    QFETCH(int, code);
    QFETCH(int, kind);
    // The free function and both download events must agree for each code, as both constructors
    // take the library's number and not a mapped kind.
    QCOMPARE(MapDownloadEventKind(code), kind);
    const vantreldesk::CameraStruct stru = Camera(101, "Gate");
    QCOMPARE(CEventDownloadEvent(code, 0, 0, stru, 0, 0, std::string(), 0, 0).GetEventKind(), kind);
    QCOMPARE(CPlaybackDownloadEvent(code, 0, 0, stru, "", "", "", 0, 0).GetEventKind(), kind);
}

void tst_PlayWindowEvents::downloadEvents()
{
    const CEventDownloadEvent eventDefault;
    QCOMPARE(eventDefault.GetEventKind(), 0);
    // The defaults are uneven: the first value and both times are -1, while the other three values
    // are 0.
    QCOMPARE(eventDefault.GetFirstValue(), -1);
    QCOMPARE(eventDefault.GetSecondValue(), 0);
    QCOMPARE(eventDefault.GetThirdValue(), 0);
    QCOMPARE(eventDefault.GetFourthValue(), 0);
    QCOMPARE(eventDefault.GetFirstTime(), qint64(-1));
    QCOMPARE(eventDefault.GetSecondTime(), qint64(-1));

    const CEventDownloadEvent event(3, 10, 20, Camera(101, "Gate"), 30, 40, "file", 5, 6);
    QCOMPARE(event.GetEventKind(), 3);
    QCOMPARE(event.GetFirstValue(), 10);
    QCOMPARE(event.GetSecondValue(), 20);
    QCOMPARE(event.GetThirdValue(), 40);  // the two words after the camera, reversed
    QCOMPARE(event.GetFourthValue(), 30);
    QCOMPARE(event.GetText(), std::string("file"));
    QVERIFY(event.GetSecondText().empty());
    QCOMPARE(event.GetErrorModule(), 5);
    QCOMPARE(event.GetErrorCode(), 6);
    // The exchange of the two words happens only when the event is built from its parts; a copy
    // that repeated it would give 40 here.
    QCOMPARE(CEventDownloadEvent(event).GetFourthValue(), 30);

    const CPlaybackDownloadEvent playbackDefault;
    QCOMPARE(playbackDefault.GetFirstValue(), -1);
    QCOMPARE(playbackDefault.GetSecondValue(), -1);
    const CPlaybackDownloadEvent playback(7, 1, 2, Camera(102, "Lobby"), "a", "b", "c", 8, 9);
    // Code 7 is unknown and becomes kind 0, but the rest of the event is kept, as the texts below
    // show.
    QCOMPARE(playback.GetEventKind(), 0);
    // The three texts given fill the second to fourth places; the first has no constructor
    // argument here and stays empty.
    QVERIFY(playback.GetFirstText().empty());
    QCOMPARE(playback.GetSecondText(), std::string("a"));
    QCOMPARE(playback.GetThirdText(), std::string("b"));
    QCOMPARE(playback.GetFourthText(), std::string("c"));
    // No time is passed to this constructor, so the time keeps its -1 even in an event built from
    // values.
    QCOMPARE(playback.GetFirstTime(), qint64(-1));
    QCOMPARE(CPlaybackDownloadEvent(playback).GetCameraStruct().nCameraID, 102);
}

QTEST_MAIN(tst_PlayWindowEvents)
#include "tst_PlayWindowEvents.moc"
