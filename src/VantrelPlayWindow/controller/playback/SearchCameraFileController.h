#pragma once
// The record-file search of one camera over a time range: the instant
// playback controller's search from which it binds and plays.
#include <ctime>
#include <string>
#include <vector>

#include <Replix/SearchFileCamera.h>
#include <vantreldesk/CameraStruct.h>

#include "controller/playback/AbstractSearchFileController.h"

namespace VantrelPlayWindow {

class CSearchCameraFileController : public CAbstractSearchFileController
{
    Q_OBJECT
public:
    // The search parameter's "any" file type and locked type.
    static constexpr int kAnyFileType = 255;
    static constexpr int kAnyLockedType = 255;
    // The unsigned value of a search without one.
    static constexpr unsigned int kNoValue = 0xFFFFFFFFu;

    explicit CSearchCameraFileController(QObject* parent);
    ~CSearchCameraFileController() override;

    void InterruptSearch() override;
    void ClearFiles() override;
    bool GetFiles(std::vector<Replix::CPlaybackFile*>& vecFiles) override;
    void ClearSearch() override;
    quint64 CalculateTotalSizeByTime(time_t tmStart, time_t tmEnd) override;
    QString GetSearchFailedText() override;

    // Starts the search of the camera's record files over [tmStart, tmEnd];
    // true while it runs (its end comes as a notification). A null camera:
    // false and nothing else; a refused search: its failure shown, Start,
    // Failed and Complete emitted, false.
    bool SearchRecordFiles(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd);
    bool SearchRecordFilesWithFilter(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd, int iFileType,
                                     Replix::ATMInfoType::Type enumATMInfoType, const QString& strATMInfo,
                                     int iTradeType, unsigned int uValue);
    // The stored search once more on a second search object (created on
    // first use); the searching flag is left alone and nothing is shown.
    bool SearchRecordFilesSecondSession();
    // Whether a found file overlaps [tmStart, tmEnd] (bounds included).
    bool IsExistFileInTimeRange(time_t tmStart, time_t tmEnd);

    vantreldesk::ICamera* GetCamera() const { return m_pCamera; }
    vantreldesk::CameraStruct GetCameraStruct() const { return m_struCamera; }
    time_t GetBeginTime() const { return m_tmBegin; }
    std::string GetSession() const { return m_strSession; }
    std::string GetSecondSession() const { return m_strSecondSession; }
    void FreeSession();
    void FreeSecondSession();

private:
    Replix::SearchCameraRecordFilesParam BuildParam(vantreldesk::ICamera* pCamera, time_t tmStart,
                                                    time_t tmEnd) const;
    // A new search of the camera over the range: the last one cleared, the
    // camera and range kept; the camera search object (null without a
    // camera or one).
    Replix::CSearchFileCamera* BeginSearch(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd);
    // Starts it; a refusal is shown and told at once.
    void RunSearch(Replix::CSearchFileCamera* pCameraSearch, const Replix::SearchCameraRecordFilesParam& param);

    vantreldesk::CameraStruct m_struCamera;
    time_t m_tmBegin = -1;
    time_t m_tmEnd = -1;
    std::string m_strSession;
    Replix::CSearchFileCamera* m_pSecondSearchFile = nullptr; // owned
    std::string m_strSecondSession;
};

} // namespace VantrelPlayWindow
