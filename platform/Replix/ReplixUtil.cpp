/*
 * Hashes a text with SHA-256 into hex digits in the caller's buffer and journals the call, with
 * its type and success, whether or not it worked.
 */
#include "ReplixUtil.h"

#include <cstring>

#include <QCryptographicHash>
#include <QVariantMap>

#include <StandIn/Journal.h>

namespace Replix {

int SHAEncrypt(char* target, const char* source, int type)
{
    // Neither the source nor the digest goes into the journal.
    const bool bOk = target && source && type == kSHA256;
    if (bOk) {
        const QByteArray hex = QCryptographicHash::hash(QByteArray(source), QCryptographicHash::Sha256).toHex();
        // 32 digest bytes give 64 digits at indexes 0 to 63; the terminating 0 lands at 64.
        std::memcpy(target, hex.constData(), static_cast<size_t>(hex.size()));
        target[hex.size()] = '\0';
    }
    StandIn::Journal::Instance().Record(QStringLiteral("Replix"), QStringLiteral("SHAEncrypt"),
                                        {{"type", type}}, bOk ? 1 : 0);
    return bOk ? 1 : 0;
}

} // namespace Replix
