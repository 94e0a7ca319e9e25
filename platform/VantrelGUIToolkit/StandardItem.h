#pragma once
#include <QStandardItem>

namespace VantrelGUIToolkit {

// An item of the toolkit's item models.
class CStandardItem : public QStandardItem
{
public:
    CStandardItem() = default;
    explicit CStandardItem(const QString& strText) : QStandardItem(strText) {}
    CStandardItem(const QIcon& icon, const QString& strText) : QStandardItem(icon, strText) {}

    // Items are told apart from plain Qt items by their type.
    static const int kType = QStandardItem::UserType + 17;
    int type() const override { return kType; }
    QStandardItem* clone() const override { return new CStandardItem(*this); }
};

} // namespace VantrelGUIToolkit
