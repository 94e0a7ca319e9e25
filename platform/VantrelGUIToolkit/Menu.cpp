/*
 * Adds no behaviour to QMenu, only a toolkit type.
 */
#include "Menu.h"

namespace VantrelGUIToolkit {

CMenu::CMenu(QWidget* parent) : QMenu(parent) {}

CMenu::~CMenu() = default;

} // namespace VantrelGUIToolkit
