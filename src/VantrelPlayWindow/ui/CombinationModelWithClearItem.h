#pragma once
// The door choice's model: a "Clear" row, then the models added after it
// (the door groups). One column. The "Clear" row shows its translated text,
// is not editable and holds the untranslated "Clear" under kClearRole, by
// which a press on it is told from a press on a group.
#include <VantrelGUIToolkit/Combination_Model.h>

class QStandardItemModel;

class CCombinationModelWithClearItem : public VantrelGUIToolkit::CCombination_Model
{
    Q_OBJECT
public:
    // The role of the "Clear" row's untranslated text.
    static constexpr int kClearRole = 257;
    static const char* const kClearText;

    explicit CCombinationModelWithClearItem(QObject* pParent = nullptr);
    ~CCombinationModelWithClearItem() override;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

private:
    QStandardItemModel* m_pClearModel = nullptr;
};
