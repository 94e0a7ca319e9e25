/*
 * Gives the toolkit a check box type of its own that behaves just as QCheckBox does.
 */
#pragma once
#include <QCheckBox>

namespace VantrelGUIToolkit {

class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
    explicit CCheckBox(const QString& strText, QWidget* parent = nullptr) : QCheckBox(strText, parent) {}
};

} // namespace VantrelGUIToolkit
