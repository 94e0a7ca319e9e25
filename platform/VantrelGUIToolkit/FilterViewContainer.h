#pragma once
// The pop-up of a location combo box: an item view, with a filter field
// above it when asked for. Every row pressed in the view is reported with
// SignalPressed, whatever its level; what a press does is the owner's.
// The filter field hides the rows whose text does not contain the typed
// text (case-insensitive), keeping the parents of rows that match and the
// rows under one that matches; it works on a QTreeView and leaves other
// views alone.
//
//   auto* pView = new CTreeView;
//   auto* pContainer = new CFilterViewContainer(pView, true, pCombo, Qt::Popup);
//   pCombo->SetViewContainer(pContainer);
#include <QFrame>
#include <QModelIndex>

class QAbstractItemView;
class QLineEdit;

namespace VantrelGUIToolkit {

class CFilterViewContainer : public QFrame
{
    Q_OBJECT
public:
    // Takes the view as its child.
    CFilterViewContainer(QAbstractItemView* pView, bool bShowFilter, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFilterViewContainer() override;

    QAbstractItemView* GetView() const { return m_pView; }
    // Null when the container shows no filter field.
    QLineEdit* GetFilterEdit() const { return m_pFilterEdit; }
    // Empties the filter field and shows every row again.
    void ClearFilter();

signals:
    void SignalPressed(const QModelIndex& index);
    // The container was shown or hidden (a pop-up also hides itself on a
    // press outside it).
    void SignalShown();
    void SignalHidden();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private slots:
    void OnFilterTextChanged(const QString& strText);

private:
    // Hides the rows under parent that neither match, nor lie under a match
    // (bParentMatched), nor hold one; whether a row under parent is shown.
    bool ApplyFilter(const QModelIndex& parent, const QString& strText, bool bParentMatched);

    QAbstractItemView* m_pView = nullptr;
    QLineEdit* m_pFilterEdit = nullptr;
};

} // namespace VantrelGUIToolkit
