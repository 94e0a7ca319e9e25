#pragma once
// An object that draws over the playback picture and watches the mouse on
// the display window. The display window keeps its delegates, switches them
// on and off by their type code and registers PlaybackDrawCallback with the
// delegate as the user value, so that the playback library calls the
// delegate's Draw for every frame it paints into the window.
//
// Draw runs on the playback library's frame thread; everything else on the
// GUI thread.
#include <QObject>
#include <QVector>

#include <Avcore/Sharp.h>
#include <Windows/windows.h>

class QWidget;

namespace VantrelPlayWindow {

// The type codes of the draw delegates.
enum DrawDelegateType
{
    DrawDelegateDigitalZoom = 1
};

class CAbstractDrawDelegate : public QObject
{
    Q_OBJECT
public:
    // Registers "QVector<Avcore::Sharp>" as a meta type, so that the shapes
    // also travel through queued connections.
    explicit CAbstractDrawDelegate(QObject* pParent);
    ~CAbstractDrawDelegate() override;

    virtual int GetType() const = 0;
    // Starts working on the display window pWnd.
    virtual bool Open(QWidget* pWnd) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Called by the display window right after one of its ways of opening.
    virtual void OnOpened() = 0;
    // Forgets the rectangle being dragged and the current zoom rectangle.
    virtual void Reset() = 0;
    // Draws over the frame that the library paints through hDC.
    virtual void Draw(long nPort, HDC hDC, long nUser) = 0;

signals:
    // The shapes the library draws over the picture; empty: none.
    void SignalDrawDigitalZoom(QVector<Avcore::Sharp> vsSharp);
};

// A Replix::DrawFun: nUser is the address of a CAbstractDrawDelegate whose
// Draw it calls with the same values; nothing for 0.
void PlaybackDrawCallback(long nPort, HDC hDC, long nUser);

} // namespace VantrelPlayWindow
