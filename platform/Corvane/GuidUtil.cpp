/*
 * Makes the text from a new Qt UUID, without braces or hyphens.
 */
#include "GuidUtil.h"

#include <QUuid>

namespace Corvane {
namespace GuidUtil {

std::string CreateGuid()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper().toStdString();
}

} // namespace GuidUtil
} // namespace Corvane
