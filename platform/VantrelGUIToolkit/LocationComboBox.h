#pragma once
// A combo box that picks a location in an item model (a tree, say) shown in
// a pop-up container of its own instead of the combo box's list. The combo
// box's own items are only what it shows; the owner fills them from what is
// pressed in the pop-up (see CFilterViewContainer::SignalPressed).
//
//   auto* pCombo = new CLocationComboBox(pParent, false);
//   pCombo->SetViewContainer(new CFilterViewContainer(new CTreeView, true, pCombo, Qt::Popup));
//   pCombo->SetViewSize(-1, 300);
//   pCombo->SetLocationModel(pModel);
#include <QPointer>

#include "ComboBox.h"

class QAbstractItemModel;

namespace VantrelGUIToolkit {

class CFilterViewContainer;

class CLocationComboBox : public CComboBox
{
    Q_OBJECT
public:
    explicit CLocationComboBox(QWidget* parent = nullptr, bool bEditable = false);
    ~CLocationComboBox() override;

    // The model the pop-up shows (not owned); its container's view gets it.
    virtual void SetLocationModel(QAbstractItemModel* pModel);
    QAbstractItemModel* GetLocationModel() const;
    // The pop-up (the box takes it as its child); its view gets the
    // location model.
    void SetViewContainer(CFilterViewContainer* pContainer);
    CFilterViewContainer* GetViewContainer() const;
    // The pop-up's size: -1 for the box's width, or the pop-up's own height.
    void SetViewSize(int nWidth, int nHeight);
    QSize GetViewSize() const;
    bool IsPopupVisible() const;

    // Shows the container below the box (the plain list without one).
    void showPopup() override;
    void hidePopup() override;

private:
    QPointer<QAbstractItemModel> m_pLocationModel;
    QPointer<CFilterViewContainer> m_pContainer;
    int m_nViewWidth = -1;
    int m_nViewHeight = -1;
};

} // namespace VantrelGUIToolkit
