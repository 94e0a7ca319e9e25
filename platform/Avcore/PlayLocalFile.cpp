/*
 * Opens a local video through FFmpeg, works out when its recording began and ended, and writes its
 * first picture as a JPEG or BMP. StartPlay gathers its results in locals and hands them to CImpl
 * only once the file has proved to hold video, so a failed start leaves the earlier state as it
 * was. The time getters and SnapshotByCBFunc read that state until StopPlay clears it. Failures
 * pass through CImpl::Fail before the journal record is made, so the record carries the error too.
 */
#include "PlayLocalFile.h"

#include <cmath>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QVariantMap>

#include <Corvane/Error.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/TextCodec.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/parseutils.h>
#include <libswscale/swscale.h>
}

namespace Avcore {

namespace {

const QString kLibrary = QStringLiteral("Avcore");

QString CallName(const char* szCall)
{
    return QStringLiteral("CPlayLocalFile::") + QLatin1String(szCall);
}

struct InputCloser
{
    // The library wants the address of the pointer so that it can null it; here that is only the
    // parameter's copy, as the unique_ptr keeps track of its own.
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
};
using InputPtr = std::unique_ptr<AVFormatContext, InputCloser>;

struct DecoderFree
{
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
};
struct FrameFree
{
    void operator()(AVFrame* p) const { av_frame_free(&p); }
};
struct PacketFree
{
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScalerFree
{
    void operator()(SwsContext* p) const { sws_freeContext(p); }
};

QString AvError(int nCode)
{
    char szText[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(nCode, szText, sizeof szText);
    return QString::fromUtf8(szText);
}

// The container's creation time in seconds since 1970; false when the file
// carries none or an unreadable one.
bool CreationTime(const AVFormatContext* pFormat, time_t* pTime)
{
    const AVDictionaryEntry* pTag = av_dict_get(pFormat->metadata, "creation_time", nullptr, 0);
    int64_t nMicroseconds = 0;
    // The parsed value is an absolute time in microseconds, so 1700000000500000 gives 1700000000
    // and the fraction is dropped.
    if (!pTag || av_parse_time(&nMicroseconds, pTag->value, 0) < 0) {
        return false;
    }
    *pTime = static_cast<time_t>(nMicroseconds / 1000000);
    return true;
}

// The duration players show (the container's), else the video stream's; 0
// when neither is known.
int64_t DurationMs(const AVFormatContext* pFormat, const AVStream* pStream)
{
    // The container counts in units of 1/AV_TIME_BASE second, so 12500000 becomes 12500 ms. The
    // stream below counts in its own time base: at 1/90000, 1125000 ticks give the same 12500 ms.
    if (pFormat->duration != AV_NOPTS_VALUE && pFormat->duration > 0) {
        return av_rescale_q(pFormat->duration, AVRational{1, AV_TIME_BASE}, AVRational{1, 1000});
    }
    if (pStream->duration != AV_NOPTS_VALUE && pStream->duration > 0) {
        return av_rescale_q(pStream->duration, pStream->time_base, AVRational{1, 1000});
    }
    return 0;
}

} // namespace

// A non-null input is what marks a file as open; the other fields describe that file and are set
// and cleared together with it.
struct CPlayLocalFile::CImpl
{
    InputPtr input;            // the open file; null when none
    int nStream = -1;          // its video stream
    QString strPath;           // as the caller named it, in Unicode
    time_t tBegin = 0;
    time_t tEnd = 0;
    QImage imgFirst;           // the first frame, decoded on the first snapshot

    // Leaves the error for the caller's thread and adds it to the call's
    // journal values.
    static void Fail(QVariantMap& mapArgs, int nCode, const QString& strReason)
    {
        Corvane::Error::SetLastError(kErrorModule, nCode);
        mapArgs.insert("errorModule", kErrorModule);
        mapArgs.insert("errorCode", nCode);
        mapArgs.insert("reason", strReason);
    }

    // Needs an open input and a valid nStream. Returns a null image and fills pReason on failure.
    QImage DecodeFirstFrame(QString* pReason) const;
};

// Decodes from the start of the video stream up to its first picture and
// converts it at the video's size.
QImage CPlayLocalFile::CImpl::DecodeFirstFrame(QString* pReason) const
{
    AVFormatContext* pFormat = input.get();
    const AVCodecParameters* pParams = pFormat->streams[nStream]->codecpar;
    const AVCodec* pCodec = avcodec_find_decoder(pParams->codec_id);
    // An unknown codec leaves the decoder null, and the check below reports it like a failed
    // allocation.
    std::unique_ptr<AVCodecContext, DecoderFree> decoder(pCodec ? avcodec_alloc_context3(pCodec) : nullptr);
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    if (!decoder || !frame || !packet || avcodec_parameters_to_context(decoder.get(), pParams) < 0
        || avcodec_open2(decoder.get(), pCodec, nullptr) < 0) {
        *pReason = QStringLiteral("The video of %1 cannot be decoded.").arg(strPath);
        return QImage();
    }
    // Nothing has been read since the file was opened (what finding the
    // streams read comes again), so the first packets are the file's first.
    bool bInputEnded = false;
    // A decoder may need several packets before it gives a picture, so each round asks for a frame
    // first and feeds one more packet only on EAGAIN. Any other error ends the search, as does
    // EAGAIN after the end of the input, which keeps the loop from running forever.
    for (;;) {
        const int r = avcodec_receive_frame(decoder.get(), frame.get());
        if (r == 0) {
            break;
        }
        if (r != AVERROR(EAGAIN) || bInputEnded) {
            *pReason = QStringLiteral("%1 holds no picture that can be decoded.").arg(strPath);
            return QImage();
        }
        int nRead = 0;
        // Packets of other streams, such as sound, are passed over. Each one read holds a
        // reference that must be released before the next read; the loop stops with the video
        // packet still held for the decoder.
        while ((nRead = av_read_frame(pFormat, packet.get())) >= 0 && packet->stream_index != nStream) {
            av_packet_unref(packet.get());
        }
        if (nRead < 0) {
            bInputEnded = true;
            // A null packet tells the decoder that no more input comes, so it gives out pictures
            // it was holding back. A very short video may yield its first picture only this way.
            avcodec_send_packet(decoder.get(), nullptr);
        } else {
            avcodec_send_packet(decoder.get(), packet.get());
            av_packet_unref(packet.get());
        }
    }
    if (frame->width <= 0 || frame->height <= 0) {
        *pReason = QStringLiteral("The first picture of %1 has no size.").arg(strPath);
        return QImage();
    }
    QImage image(frame->width, frame->height, QImage::Format_RGB32);
    // AV_PIX_FMT_RGB32 and QImage's Format_RGB32 both store a pixel as one 32-bit word in the
    // machine's byte order, so the scaler can write straight into the image's memory.
    std::unique_ptr<SwsContext, ScalerFree> scaler(
        sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                       frame->width, frame->height, AV_PIX_FMT_RGB32, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (image.isNull() || !scaler) {
        *pReason = QStringLiteral("The first picture of %1 cannot be converted.").arg(strPath);
        return QImage();
    }
    uint8_t* const dst[1] = {image.bits()};
    const int dstStride[1] = {image.bytesPerLine()};
    sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, dst, dstStride);
    return image;
}

CPlayLocalFile::CPlayLocalFile() : m_pImpl(new CImpl) {}

CPlayLocalFile::~CPlayLocalFile()
{
    StopPlay();
}

bool CPlayLocalFile::StartPlay(const std::string& strFilePath, WId hWnd, const std::string& strKey)
{
    static const QString kCall = CallName("StartPlay");
    CImpl& d = *m_pImpl;
    const QString strPath = VantrelGUIToolkit::ConvertToUnicode(strFilePath.c_str());
    // The journal gets only whether a key was given, not its text.
    QVariantMap mapArgs{{"path", strPath}, {"window", static_cast<qulonglong>(hWnd)}, {"keyGiven", !strKey.empty()}};
    QString strReason;
    bool bOk = false;
    // The cheap checks come first, so a scripted refusal is asked for only when the call would
    // otherwise go on to open the file.
    if (d.input) {
        CImpl::Fail(mapArgs, kErrorAlreadyPlaying, QStringLiteral("%1 is open already.").arg(d.strPath));
    } else if (hWnd != 0) {
        CImpl::Fail(mapArgs, kErrorNotSupported, QStringLiteral("Local files are not shown in a window."));
    } else if (StandIn::Script::Instance().TakeRefusal(kCall, &strReason)) {
        CImpl::Fail(mapArgs, kErrorRefused, strReason);
    } else {
        // A file that is no video is told through the last error, not on the console.
        av_log_set_level(AV_LOG_FATAL);
        const QByteArray baPath = QFile::encodeName(strPath);
        AVFormatContext* pFormat = nullptr;
        // An empty path is given the code of a missing file without asking the library; r then
        // carries the first error of either opening or probing.
        int r = strPath.isEmpty() ? AVERROR(ENOENT) : avformat_open_input(&pFormat, baPath.constData(), nullptr, nullptr);
        // Ownership is taken at once, so that each later failure closes the file when this local
        // goes out of scope. After a failed open there is nothing to close.
        InputPtr input(r < 0 ? nullptr : pFormat);
        if (r >= 0) {
            r = avformat_find_stream_info(pFormat, nullptr);
        }
        const int nStream = r < 0 ? -1 : av_find_best_stream(pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (r < 0) {
            CImpl::Fail(mapArgs, kErrorOpenFile, QStringLiteral("%1 cannot be opened: %2").arg(strPath, AvError(r)));
        } else if (nStream < 0) {
            CImpl::Fail(mapArgs, kErrorNoVideo, QStringLiteral("%1 holds no video.").arg(strPath));
        } else {
            const int64_t nDurationMs = DurationMs(pFormat, pFormat->streams[nStream]);
            // Times are kept in whole seconds, rounded to the nearest: 12400 ms counts as 12 s,
            // 12500 ms as 13 s.
            const time_t tDuration = static_cast<time_t>(std::llround(nDurationMs / 1000.0));
            time_t tBegin = 0;
            const bool bTagged = CreationTime(pFormat, &tBegin);
            if (!bTagged) {
                // Without a creation time, the last change of the file is taken as the end of the
                // recording. A file changed at second 1000 and lasting 13 s begins at 987, and
                // tEnd comes out as 1000 again.
                tBegin = static_cast<time_t>(QFileInfo(strPath).lastModified().toSecsSinceEpoch()) - tDuration;
            }
            d.input = std::move(input);
            d.nStream = nStream;
            d.strPath = strPath;
            d.tBegin = tBegin;
            d.tEnd = tBegin + tDuration;
            d.imgFirst = QImage();
            mapArgs.insert("begin", static_cast<qlonglong>(d.tBegin));
            mapArgs.insert("end", static_cast<qlonglong>(d.tEnd));
            mapArgs.insert("durationMs", static_cast<qlonglong>(nDurationMs));
            mapArgs.insert("creationTime", bTagged);
            bOk = true;
        }
    }
    StandIn::Journal::Instance().Record(kLibrary, kCall, mapArgs, bOk);
    return bOk;
}

void CPlayLocalFile::StopPlay()
{
    CImpl& d = *m_pImpl;
    if (!d.input) {
        return;
    }
    // Copied before the fields are cleared, because the journal record below still names the file.
    const QString strPath = d.strPath;
    d.input.reset();
    d.nStream = -1;
    d.strPath.clear();
    d.tBegin = 0;
    d.tEnd = 0;
    d.imgFirst = QImage();
    // Reached only when a file was open, so an explicit stop followed by the destructor leaves one
    // record, not two.
    StandIn::Journal::Instance().Record(kLibrary, CallName("StopPlay"), {{"path", strPath}});
}

bool CPlayLocalFile::IsPlaying() const
{
    return m_pImpl->input != nullptr;
}

time_t CPlayLocalFile::GetBegTime() const
{
    // The call is journalled even when no file is open; the path is then empty and the time 0.
    StandIn::Journal::Instance().Record(kLibrary, CallName("GetBegTime"), {{"path", m_pImpl->strPath}},
                                        static_cast<qlonglong>(m_pImpl->tBegin));
    return m_pImpl->tBegin;
}

time_t CPlayLocalFile::GetEndTime() const
{
    StandIn::Journal::Instance().Record(kLibrary, CallName("GetEndTime"), {{"path", m_pImpl->strPath}},
                                        static_cast<qlonglong>(m_pImpl->tEnd));
    return m_pImpl->tEnd;
}

// Writes the file's first picture whatever the time of the call, as nothing here advances a
// playing position. The format follows nSnapshotType and not the ending of the picture's name.
bool CPlayLocalFile::SnapshotByCBFunc(const std::string& strPicturePath, int nSnapshotType)
{
    static const QString kCall = CallName("SnapshotByCBFunc");
    CImpl& d = *m_pImpl;
    const QString strPicture = VantrelGUIToolkit::ConvertToUnicode(strPicturePath.c_str());
    QVariantMap mapArgs{{"path", d.strPath}, {"picturePath", strPicture}, {"type", nSnapshotType}};
    QString strReason;
    bool bOk = false;
    if (!d.input) {
        CImpl::Fail(mapArgs, kErrorNotPlaying, QStringLiteral("No file is open."));
    } else if (nSnapshotType != kSnapshotJpeg && nSnapshotType != kSnapshotBmp) {
        CImpl::Fail(mapArgs, kErrorSnapshotType, QStringLiteral("Picture type %1 is unknown.").arg(nSnapshotType));
    } else if (StandIn::Script::Instance().TakeRefusal(kCall, &strReason)) {
        CImpl::Fail(mapArgs, kErrorRefused, strReason);
    } else {
        // The decoded picture is kept until StopPlay and serves later snapshots in either format.
        // Decoding moves the open file's read position on, so another pass would not begin at the
        // first packet.
        if (d.imgFirst.isNull()) {
            d.imgFirst = d.DecodeFirstFrame(&strReason);
        }
        if (d.imgFirst.isNull()) {
            CImpl::Fail(mapArgs, kErrorNoFrame, strReason);
        } else {
            // Written aside and moved into place once complete, so that a
            // failed write leaves no half picture behind.
            QSaveFile file(strPicture);
            QImageWriter writer(&file, nSnapshotType == kSnapshotBmp ? QByteArrayLiteral("bmp") : QByteArrayLiteral("jpeg"));
            // The steps run in this order and stop at the first that fails. Only commit puts the
            // picture under its final name; without it the QSaveFile discards what was written.
            if (strPicture.isEmpty() || !file.open(QIODevice::WriteOnly) || !writer.write(d.imgFirst) || !file.commit()) {
                // The writer reports an error only if it got as far as writing. When the open or
                // the commit failed, it still says UnknownError and the file has the reason.
                const QString strWhy = writer.error() != QImageWriter::UnknownError ? writer.errorString() : file.errorString();
                CImpl::Fail(mapArgs, kErrorFileWrite, QStringLiteral("%1 cannot be written: %2").arg(strPicture, strWhy));
            } else {
                mapArgs.insert("width", d.imgFirst.width());
                mapArgs.insert("height", d.imgFirst.height());
                bOk = true;
            }
        }
    }
    StandIn::Journal::Instance().Record(kLibrary, kCall, mapArgs, bOk);
    return bOk;
}

} // namespace Avcore
