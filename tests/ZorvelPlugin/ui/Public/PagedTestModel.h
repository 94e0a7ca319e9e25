#pragma once
// Source models for the paged-view tests: rows of access events with a
// number in column 0 ("0001", ...), a device, a door and an event text.
#include <VantrelGUIToolkit/TreeViewItem.h>
#include <VantrelGUIToolkit/TreeViewModel.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace PagedTestModel {

inline VantrelGUIToolkit::CTreeViewModel* NewModel(QObject* parent, int iColumns = 4)
{
    auto* pModel = new VantrelGUIToolkit::CTreeViewModel(parent);
    pModel->insertColumns(0, iColumns);
    const QStringList lstHeaders = {"No.", "Device", "Door", "Event"};
    for (int i = 0; i < iColumns && i < lstHeaders.size(); ++i) {
        pModel->setHeaderData(i, Qt::Horizontal, lstHeaders.at(i));
    }
    return pModel;
}

inline VantrelGUIToolkit::CTreeViewItem* NewRow(const QStringList& lstTexts)
{
    auto* pItem = new VantrelGUIToolkit::CTreeViewItem(lstTexts.size());
    for (int i = 0; i < lstTexts.size(); ++i) {
        pItem->SetData(i, Qt::DisplayRole, lstTexts.at(i));
    }
    return pItem;
}

// Rows numbered from 1 to iCount; numbers written with four digits so that
// text order is number order.
inline QList<VantrelGUIToolkit::CTreeViewItem*> NumberedRows(int iCount)
{
    QList<VantrelGUIToolkit::CTreeViewItem*> lstRows;
    for (int i = 1; i <= iCount; ++i) {
        lstRows << NewRow({QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                           QStringLiteral("Controller %1").arg(i % 3 + 1), QStringLiteral("Door %1").arg(i % 4 + 1),
                           i % 2 ? QStringLiteral("Card swiped") : QStringLiteral("Door opened")});
    }
    return lstRows;
}

// The column-0 texts of a model's rows, in row order.
inline QStringList Column0(const QAbstractItemModel* pModel)
{
    QStringList lst;
    for (int i = 0; i < pModel->rowCount(); ++i) {
        lst << pModel->index(i, 0).data().toString();
    }
    return lst;
}

} // namespace PagedTestModel
