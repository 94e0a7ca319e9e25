/*
 * Puts a fixed "Clear" row at the head of a combined model by adding a one-row model in the
 * constructor, before a caller can add others. The Qt parent owns that model, so the destructor
 * frees nothing itself.
 */
#include "CombinationModelWithClearItem.h"

#include <QStandardItemModel>

const char* const CCombinationModelWithClearItem::kClearText = "Clear";

CCombinationModelWithClearItem::CCombinationModelWithClearItem(QObject* pParent)
    : VantrelGUIToolkit::CCombination_Model(pParent)
    , m_pClearModel(new QStandardItemModel(this))
{
    auto* pClearItem = new QStandardItem(tr("Clear"));
    pClearItem->setEditable(false);
    pClearItem->setData(QString::fromLatin1(kClearText), kClearRole);
    m_pClearModel->appendRow(pClearItem);
    AddModel(m_pClearModel);
}

CCombinationModelWithClearItem::~CCombinationModelWithClearItem() = default;

int CCombinationModelWithClearItem::columnCount(const QModelIndex&) const
{
    return 1;
}
