#pragma once
// A camera playback controller with the search controllers that find what it
// plays: a record-file search controller and a tag search controller, both
// observed through guarded pointers (neither is owned here).
#include <QPointer>

#include "controller/playback/AbstractSearchFileController.h"
#include "controller/playback/BaseCameraPlaybackController.h"

namespace VantrelPlayWindow {

class CBaseCameraWithSearchController : public CBaseCameraPlaybackController
{
    Q_OBJECT
public:
    explicit CBaseCameraWithSearchController(QObject* parent);
    ~CBaseCameraWithSearchController() override;

    void SetSearchController(CAbstractSearchFileController* pController);
    void SetLabelSearchController(CAbstractSearchFileController* pController);
    // Null when none was set or it has gone.
    CAbstractSearchFileController* GetSearchController() const;
    CAbstractSearchFileController* GetSearchLabelFileController() const;

    // The base controller's ResetPlayback (never a subclass's); with
    // bClearSearch the tag search and then the record-file search are
    // cleared, each while it exists.
    virtual void ResetPlaybackAndSearch(bool bClearSearch);

private:
    QPointer<CAbstractSearchFileController> m_pSearchController;
    QPointer<CAbstractSearchFileController> m_pLabelSearchController;
};

} // namespace VantrelPlayWindow
