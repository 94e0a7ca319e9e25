#pragma once
#include <QHeaderView>
#include <QMetaObject>
#include <QVector>

class QStyleOptionHeader;

namespace VantrelGUIToolkit {

// The header of the toolkit's table. A section whose header data holds true
// under HeaderCheckableRole shows a check box before its text, in the state
// of the section's Qt::CheckStateRole header data.
//
// A click on the box gives every checkable item of the section (the items of
// a column for a horizontal header, of a row for a vertical one) the state
// Checked, or Unchecked when the box was checked. The box follows the items:
// Checked when every checkable item is checked, Unchecked when every one is
// unchecked, PartiallyChecked otherwise; with no checkable item it keeps its
// state. The box's state lives in the model's header data, so a model that
// does not keep header data of its own keeps showing what it reports.
//
// Sections without the role are drawn and clicked as in a plain QHeaderView.
class CCheckHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit CCheckHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void setRootIndex(const QModelIndex& index) override;

    bool IsCheckableSection(int iLogicalIndex) const;
    Qt::CheckState SectionCheckState(int iLogicalIndex) const;
    // Where the check box of a section is drawn, in viewport coordinates;
    // empty for a section without one or out of sight.
    QRect CheckBoxRect(int iLogicalIndex) const;
    // What a click on the section's check box does.
    void ToggleSection(int iLogicalIndex);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int iLogicalIndex) const override;
    QSize sectionSizeFromContents(int iLogicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private slots:
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void OnItemsInsertedOrRemoved(const QModelIndex& parent);
    void OnHeaderDataChanged(Qt::Orientation orientation, int iFirst, int iLast);
    void UpdateAllSections();

private:
    // The check box of a section drawn in rectSection.
    QRect CheckBoxRectIn(const QRect& rectSection) const;
    void InitSectionOption(QStyleOptionHeader* pOption, const QRect& rect, int iLogicalIndex) const;
    bool PressOnCheckBox(QMouseEvent* event);
    int ItemCount() const;
    QModelIndex ItemIndex(int iLogicalIndex, int iItem) const;
    // Sets the box of each checkable section in the range from its items.
    void UpdateSections(int iFirst, int iLast);
    // False when the section has no checkable item.
    bool UpdateSection(int iLogicalIndex);
    void SetSectionCheckState(int iLogicalIndex, Qt::CheckState enumState);

    QVector<QMetaObject::Connection> m_vecModelConnections;
    int m_iPressedBox = -1;
    int m_iPressedSection = -1;
    // Set while a click writes the items or the header writes its own state:
    // the notifications that come back are not counted again.
    bool m_bApplying = false;
    bool m_bSettingHeader = false;
};

} // namespace VantrelGUIToolkit
