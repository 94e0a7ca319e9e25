#pragma once
// A combo box over an item model. Its current index is the entry the user
// pressed or the caller set; it stays invalid until then, whatever the
// box shows.
#include <QComboBox>
#include <QPersistentModelIndex>

class QAbstractItemModel;

namespace VantrelGUIToolkit {

class CMultilevelComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CMultilevelComboBox(QWidget* parent = nullptr);

    void SetModel(QAbstractItemModel* pModel);
    // Makes the index current and shows it; emits nothing.
    void SetCurrentIndex(const QModelIndex& index);
    QModelIndex GetCurrentIndex() const;

signals:
    // The user chose an entry.
    void SignalPressed(const QModelIndex& index);

private slots:
    void OnActivated(int nRow);

private:
    QPersistentModelIndex m_current;
};

} // namespace VantrelGUIToolkit
