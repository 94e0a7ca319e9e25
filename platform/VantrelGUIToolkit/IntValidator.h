#pragma once
#include <QIntValidator>

namespace VantrelGUIToolkit {

// Accepts whole numbers from bottom to top (decimal digits only).
class CIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    explicit CIntValidator(QObject* parent = nullptr) : QIntValidator(parent) {}
    CIntValidator(int iBottom, int iTop, QObject* parent = nullptr) : QIntValidator(iBottom, iTop, parent) {}
};

} // namespace VantrelGUIToolkit
