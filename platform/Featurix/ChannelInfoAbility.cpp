/*
 * Reads a channel's information through one replaceable source function shared by all threads. A
 * read first waits out the scripted delay, then copies the source under the mutex and calls the
 * copy with the mutex released. Success and failure are both journalled.
 */
#include "ChannelInfoAbility.h"

#include <mutex>

#include <QString>
#include <QVariantMap>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

namespace Featurix {

namespace {

std::mutex& SourceMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

ChannelInfoAbility::Source& TheSource()
{
    static ChannelInfoAbility::Source s_source;
    return s_source;
}

} // namespace

void ChannelInfoAbility::SetSource(Source source)
{
    std::lock_guard<std::mutex> lock(SourceMutex());
    TheSource() = std::move(source);
}

bool ChannelInfoAbility::GetChannelInfoAbility(ChannelInfo& struInfo, int& nError, int nLoginId, int nChannelNo,
                                               const std::string& strExtra)
{
    static const QString kCall = QStringLiteral("ChannelInfoAbility::GetChannelInfoAbility");
    StandIn::Script::Instance().ApplyDelay(kCall);
    // Calling a copy lets a source call SetSource itself without deadlocking; a source just
    // replaced may still serve a read already under way.
    Source source;
    {
        std::lock_guard<std::mutex> lock(SourceMutex());
        source = TheSource();
    }
    bool bOk = false;
    // The source fills this local record, so a failed lookup cannot leave the caller's half
    // written.
    ChannelInfo info;
    // A scripted refusal is tested first, so it gives error 23 even when no source is installed.
    if (!StandIn::Script::Instance().AnswerOr<bool>(kCall, true)) {
        nError = kErrorNoSuchChannel;
    } else if (!source) {
        nError = kErrorNotLoggedIn;
    } else if (source(nLoginId, nChannelNo, info)) {
        bOk = true;
        nError = 0;
    } else {
        nError = kErrorNoSuchChannel;
    }
    if (bOk) struInfo = info;
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"channel", nChannelNo}, {"extra", QString::fromStdString(strExtra)},
         {"error", nError}, {"eagleEye", bOk && info.bEagleEye}},
        bOk);
    return bOk;
}

} // namespace Featurix
