/*
 * A QTabWidget with its own meta-object class name, otherwise unchanged in behaviour.
 */
#pragma once
#include <QTabWidget>

namespace VantrelGUIToolkit {

class CTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit CTabWidget(QWidget* parent = nullptr) : QTabWidget(parent) {}
};

} // namespace VantrelGUIToolkit
