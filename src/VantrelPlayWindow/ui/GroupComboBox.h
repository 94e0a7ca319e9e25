#pragma once
// A combo box choosing one door: its pop-up is a tree of the location
// model's top-level rows (groups, and rows such as "Clear") with their
// doors as children, and the box shows the chosen door's text as its only
// item. The choice is remembered as the door's rows (the group's row at the
// top level, the door's row under it) and kept in step when the model
// inserts, removes or renames rows.
//
// A press on a top-level row only reports it (SignalPressed): the pop-up
// stays and the choice is unchanged. A press on a door closes the pop-up
// and, for another door than the chosen one, chooses it and reports it
// (SignalPressed, then SignalCurrentIndexChanged).
//
// A reset of the model leaves the remembered rows meaning nothing: the
// choice is forgotten and the box emptied.
#include <QModelIndex>

#include <VantrelGUIToolkit/LocationComboBox.h>

namespace VantrelGUIToolkit {
class CTreeView;
}

class CGroupComboBox : public VantrelGUIToolkit::CLocationComboBox
{
    Q_OBJECT
public:
    explicit CGroupComboBox(QWidget* pParent = nullptr);
    ~CGroupComboBox() override;

    // Also follows the model's row and data changes.
    void SetLocationModel(QAbstractItemModel* pModel) override;

    // Forgets the choice and empties the box.
    void Clear();
    // The chosen door in the location model; invalid when none is chosen.
    QModelIndex GetCurrentIndex() const;
    // Chooses the door (a second-level index); anything else, or the door
    // already chosen, is ignored. Emits SignalCurrentIndexChanged.
    void SetCurrentIndex(const QModelIndex& index);
    void SetCurrentRows(int iGroupRow, int iItemRow);

    VantrelGUIToolkit::CTreeView* GetTreeView() const { return m_pTreeView; }
    int GetGroupRow() const { return m_iGroupRow; }
    int GetItemRow() const { return m_iItemRow; }

signals:
    void SignalPressed(QModelIndex index);
    void SignalCurrentIndexChanged(QModelIndex index);

public slots:
    void OnPressed(QModelIndex index);
    void OnRowsInserted(QModelIndex parent, int iFirst, int iLast);
    void OnRowsRemoved(QModelIndex parent, int iFirst, int iLast);
    void OnDataChanged(QModelIndex topLeft, QModelIndex bottomRight);

private:
    // The model was reset: forgets the choice, empties the box and, when a
    // door was chosen, reports that none is.
    void OnModelReset();
    // The box shows only strText.
    void ShowOnly(const QString& strText);

    int m_iGroupRow = -1;
    int m_iItemRow = -1;
    VantrelGUIToolkit::CTreeView* m_pTreeView = nullptr;
};
