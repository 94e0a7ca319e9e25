#pragma once
// The simulated controllers' side of a card swipe: builds the access event
// that the host emits for a swipe at one of the site's card readers and
// emits it through CPublicClientController::SignalClientAlarmEvent, then,
// a moment later, the address of the picture the controller took through
// SignalClientAlarmEventUrl. The demo's timeline player and the tests drive
// swipes through it.
#include <ctime>

#include <QObject>
#include <QString>

namespace ViewBroker {
class CClientAlarmEventPool;
}

namespace sim {

struct SimSwipe
{
    QString strReaderGuid;
    QString strCardNo;         // empty: a card the controller could not read
    bool bIdCard = false;      // the reader also read the holder's ID card
    int nEventCode = 0x30902;  // access event code (legal card)
    int nDirection = 1;        // 0 none, 1 entering, 2 leaving
    qint64 tSwipe = 0;         // seconds since 1970; 0: now
};

class CSimSwipeEmitter : public QObject
{
    Q_OBJECT
public:
    explicit CSimSwipeEmitter(QObject* parent = nullptr);
    ~CSimSwipeEmitter() override;

    // How long after the event the picture address follows: 0 sends it
    // straight after the event (in the same call), a negative value never.
    void SetPictureDelay(int nMs) { m_nPictureDelayMs = nMs; }
    int GetPictureDelay() const { return m_nPictureDelayMs; }

    // Emits the event of one swipe (and schedules its picture address); the
    // event's alarm id, or kNoAlarm when the site has no such reader.
    unsigned int Swipe(const SimSwipe& swipe);

    // Emits the picture address of a swipe that Swipe() reported under an
    // alarm id; false for a reader the site does not know.
    bool EmitPictureUrl(unsigned int nAlarmId, const SimSwipe& swipe);

    // Fills an event for a swipe under an alarm id: object type 15 (card
    // reader) with the pulse flag, the reader's controller GUID and name, the
    // reader's GUID, name and linked camera, the access data with the card
    // number and, when asked for and the holder carries one, the ID card.
    // False when the site has no such reader.
    static bool BuildEvent(const SimSwipe& swipe, unsigned int nAlarmId, ViewBroker::CClientAlarmEventPool* pEvent);
    // The picture address the controller reports for a swipe.
    static QString PictureUrl(const SimSwipe& swipe, unsigned int nAlarmId);

    static const unsigned int kNoAlarm = 0xFFFFFFFFu;

private:
    int m_nPictureDelayMs = 300;
};

} // namespace sim
