#pragma once
// The tags (labels) of a set of record files: search, insert, rename, delete.
#include <ctime>
#include <string>
#include <vector>

#include "controller/playback/AbstractSearchFileController.h"

namespace VantrelPlayWindow {

class CSearchLabelFileController : public CAbstractSearchFileController
{
    Q_OBJECT
public:
    // The index that stands for a failed insertion.
    static constexpr unsigned int kNoLabel = 0xFFFFFFFFu;

    explicit CSearchLabelFileController(QObject* parent);
    ~CSearchLabelFileController() override;

    void InterruptSearch() override;
    void ClearFiles() override;
    bool GetFiles(std::vector<Replix::CPlaybackFile*>& vecFiles) override;
    void ClearSearch() override;
    quint64 CalculateTotalSizeByTime(time_t tmStart, time_t tmEnd) override;
    QString GetSearchFailedText() override;

    // Searches the tags of the record files (strLabelName as the library
    // takes it; empty for every tag).
    bool SearchLabelFiles(vantreldesk::ICamera* pCamera, std::vector<Replix::CPlaybackFile*> vecFiles,
                          const std::string& strLabelName);
    // The new tag's index in GetFiles' list, kNoLabel on failure. tmTime in
    // seconds, iStreamHandle of the running playback, strName in the local
    // code page (empty: a quick tag).
    unsigned int InsertLabelFile(time_t tmTime, int iStreamHandle, std::string strName);
    bool ModifyLabelFile(uint uIndex, const std::string& strName);
    bool DeleteLabelFiles(uint uIndex);

    vantreldesk::ICamera* GetCamera() const { return m_pCamera; }

signals:
    void SignalInsertLabelFile(uint uIndex);
    void SignalDeleteLabelFile(uint uIndex);
    void SignalModifyLabelName(uint uIndex, std::string strName);
};

} // namespace VantrelPlayWindow
