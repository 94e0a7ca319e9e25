#pragma once
// A file table filled with the tags that a label-search controller found,
// kept in step with the controller's signals: it empties when a search
// starts, fills when it completes, gains a row when a tag is inserted, loses
// one when a tag is deleted and updates a name when a tag is renamed. A tag's
// index is its position in the controller's file list, which is also its
// row. Once the controller is gone every operation does nothing.
#include <string>
#include <vector>

#include <QList>
#include <QPixmap>
#include <QPointer>

#include "controller/playback/BaseFileModel.h"

class QStandardItem;

namespace Replix {
class CPlaybackFile;
}

namespace VantrelPlayWindow {

class CAbstractSearchFileController;
class CSearchLabelFileController;

class CBaseTagFileModel : public CBaseFileModel
{
    Q_OBJECT
public:
    // pFileController (may be null) gives the file sizes only.
    CBaseTagFileModel(QList<int> lstColumns, CSearchLabelFileController* pLabelController,
                      CAbstractSearchFileController* pFileController, QObject* parent);
    ~CBaseTagFileModel() override;

    CSearchLabelFileController* GetLabelController() const { return m_pLabelController; }

public slots:
    // Inserts the tag of that index as its row; an index beyond the list or
    // beyond the table rebuilds the whole table.
    void OnInsertLabelFile(uint uIndex);
    void OnDeleteLabelFile(uint uIndex);
    // The tag-name cell of the row (name in the local code page); nothing
    // without a tag-name column.
    void OnModifyLabelName(uint uIndex, std::string strName);
    // Inserts a row for every tag of the controller's list, in list order,
    // and renumbers once.
    void OnReLoadFileModel();

protected:
    QPointer<CSearchLabelFileController> m_pLabelController;
    QPointer<CAbstractSearchFileController> m_pFileController;

private:
    // The cells of the row of one tag, one per column.
    QList<QStandardItem*> MakeRow(const Replix::CPlaybackFile& file, uint uIndex) const;
    // Inserts rows for every file of the list at rows 0 to count - 1.
    void InsertAll(const std::vector<Replix::CPlaybackFile*>& vecFiles);

    // The pictures of the edit, delete and locate buttons, shared by all rows.
    QPixmap m_pixEdit;
    QPixmap m_pixDelete;
    QPixmap m_pixLocate;
};

} // namespace VantrelPlayWindow
