#pragma once
// A cell of one of the toolkit's tree models (the two access tables) as the
// tests of those tables read it.
#include <QVariant>
#include <QtTest>

#include <VantrelGUIToolkit/TreeViewModel.h>

namespace TreeModelCells {

// The cell's data for a role, as a view asks for it.
inline QVariant Role(const VantrelGUIToolkit::CTreeViewModel& model, int nRow, int nColumn, int nRole)
{
    return model.data(model.index(nRow, nColumn), nRole);
}

// Whether the row's item carries the role on that column at all.
inline bool HasRole(const VantrelGUIToolkit::CTreeViewModel& model, int nRow, int nColumn, int nRole)
{
    return model.GetItem(model.index(nRow, nColumn))->HasData(nColumn, nRole);
}

// Compares a cell with its expectation: an invalid expectation means the cell
// has no value; a valid one compares as text, and whole numbers keep their type.
inline void CompareCell(const QVariant& got, const QVariant& expected)
{
    QCOMPARE(got.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(got.toString(), expected.toString());
        if (expected.type() == QVariant::Int || expected.type() == QVariant::LongLong)
            QCOMPARE(int(got.type()), int(expected.type()));
    }
}

} // namespace TreeModelCells
