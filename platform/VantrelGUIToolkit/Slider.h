/*
 * A QSlider with its own meta-object class name; the orientation can be given at construction.
 */
#pragma once
#include <QSlider>

namespace VantrelGUIToolkit {

class CSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CSlider(QWidget* parent = nullptr) : QSlider(parent) {}
    explicit CSlider(Qt::Orientation enumOrientation, QWidget* parent = nullptr) : QSlider(enumOrientation, parent) {}
};

} // namespace VantrelGUIToolkit
