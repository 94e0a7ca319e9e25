#pragma once
// The "Edit Tag" dialog: the tags found for the camera being played back, a
// row each with three buttons: edit (a new name), delete, and locate (move
// playback to the tag's time, SignalSetPlaybackTime). It works on a
// label-search controller through the edit tag model; renames and deletions
// reach the playback library at once, and the table follows the controller.
// Without a controller the table stays empty under the bare title.
#include <ctime>
#include <memory>

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <VantrelGUIToolkit/BaseDialogWithBottom.h>

namespace Ui {
class CPlaybackEditTagClass;
}

namespace VantrelPlayWindow {

class CSearchLabelFileController;

class CPlaybackEditTag : public VantrelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    CPlaybackEditTag(CSearchLabelFileController* pLabelController, QWidget* parent);
    ~CPlaybackEditTag() override;

signals:
    void SignalSetPlaybackTime(time_t tmTime);

public slots:
    // A click on a cell: the column's kind decides (edit, delete, locate).
    void OnClickAction(const QModelIndex& miIndex);
    // The tag dialog's new name for the row being edited.
    void OnModifyName(const QString& strTagTime, const QString& strTagName);
    // "Edit Tag", with the camera's name in parentheses while there is one.
    void OnUpdateTitle();

private:
    // The form, built in the content widget (its objects by their names).
    std::unique_ptr<Ui::CPlaybackEditTagClass> m_pUi;
    QPointer<CSearchLabelFileController> m_pLabelController;
    // The last camera name found; notices keep it after the search is gone.
    QString m_strCameraName;
    // The row whose edit button opened the running tag dialog.
    QPersistentModelIndex m_pmiEditRow;
    bool m_bEditing = false;
};

} // namespace VantrelPlayWindow
