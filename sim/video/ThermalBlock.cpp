#include "ThermalBlock.h"

namespace sim { namespace video {

namespace ThermalBlock {

QByteArray Build(const QVector<SiteThermalRule>& rules, int nUnit, qint64 nUtcMs)
{
    Q_UNUSED(rules);
    Q_UNUSED(nUnit);
    Q_UNUSED(nUtcMs);
    return QByteArray(kSize, '\0');
}

} // namespace ThermalBlock

}} // namespace sim::video
