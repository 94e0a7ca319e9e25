#pragma once
// What a playback display window needs of its controller: the library port,
// the draw callback over the picture and the displayed part of the picture.
#include <QObject>

#include <Replix/PlaybackCallbacks.h>

namespace VantrelPlayWindow {

class CAbstractPlaybackController : public QObject
{
    Q_OBJECT
public:
    explicit CAbstractPlaybackController(QObject* parent = nullptr);
    ~CAbstractPlaybackController() override;

    // The library's port of the playback; -1 without one.
    virtual int GetPort() = 0;
    // The callback drawing over every frame painted into the window (null,
    // 0, 0: none).
    virtual void RegisterDrawFun(Replix::DrawFun pfnDraw, long nUser, unsigned int uFlag) = 0;
    // The part of the picture shown, in fractions (-1 in all four: whole).
    virtual bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom) = 0;
};

} // namespace VantrelPlayWindow
