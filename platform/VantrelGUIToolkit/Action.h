#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>

#include "MultiPairData.h"

namespace VantrelGUIToolkit {

// The toolkit's menu action. An action may be linked to a button that
// stands for it: a click on the button triggers the action, and the button
// mirrors the action's enabled, checked, icon, tool tip and visible states
// (visible as it changes).
//
// An action carries pair data: values under integer keys (a menu action its
// menu id under PairKeyMenuId).
class CAction : public QAction
{
    Q_OBJECT
public:
    explicit CAction(QObject* parent = nullptr);
    CAction(const QString& strText, QObject* parent = nullptr);
    ~CAction() override;

    // Links the button (null unlinks); a previous button is let go.
    void SetLinkButton(QAbstractButton* pButton);
    QAbstractButton* GetLinkButton() const { return m_pLinkButton; }

    // The whole pair data, replaced or read at once.
    void SetPairData(const CMultiPairData& data) { m_pairData = data; }
    const CMultiPairData& GetPairData() const { return m_pairData; }
    // One value of the pair data; an invalid value removes the key, and a
    // key without a value reads as an invalid QVariant.
    void SetPairData(int nKey, const QVariant& vValue) { m_pairData.SetData(nKey, vValue); }
    QVariant GetPairData(int nKey) const { return m_pairData.GetData(nKey); }

private slots:
    void OnToggled(bool bChecked);
    void OnChanged();
    void OnLinkButtonClicked();

private:
    void Unlink();

    QPointer<QAbstractButton> m_pLinkButton;
    QMetaObject::Connection m_connClicked;
    // The action's visibility last mirrored: the button is shown or hidden
    // only when the action's visibility changes, so the button's owner may
    // hide it on its own meanwhile.
    bool m_bMirroredVisible = true;
    CMultiPairData m_pairData;
};

} // namespace VantrelGUIToolkit
