/*
 * A QScrollArea with its own meta-object class name, otherwise unchanged in behaviour.
 */
#pragma once
#include <QScrollArea>

namespace VantrelGUIToolkit {

class CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {}
};

} // namespace VantrelGUIToolkit
