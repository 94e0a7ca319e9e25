/*
 * Hashes a text through Replix::SHAEncrypt, or answers a scripted result code in its place without
 * hashing, and journals the outcome.
 */
#include "SHAEncrypt.h"

#include <QVariantMap>

#include <Replix/ReplixUtil.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

namespace Livora {

int SHAEncrypt(TargeInfo& target, const SourceInfo& source, int nType)
{
    // Neither the texts nor the digest go into the journal.
    const QString kCall = QStringLiteral("Livora::SHAEncrypt");
    int nResult = 0;
    if (StandIn::Script::Instance().HasAnswer(kCall)) {
        nResult = StandIn::Script::Instance().AnswerOr<int>(kCall, 0);
    } else {
        char szDigest[Replix::kSHAEncryptTargetSize] = {};
        nResult = nType == kSHA256 ? Replix::SHAEncrypt(szDigest, source.strSource.c_str(), Replix::kSHA256) : 0;
        // The target is written only after a non-zero result, so a failure keeps the caller's
        // former text.
        if (nResult != 0) {
            target.strTarget = szDigest;
        }
    }
    StandIn::Journal::Instance().Record(QStringLiteral("Livora"), QStringLiteral("SHAEncrypt"), {{"type", nType}},
                                        nResult);
    return nResult;
}

} // namespace Livora
