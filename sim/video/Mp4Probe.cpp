/*
 * Reads a clip file back through the FFmpeg libraries. One path collects the facts of the video
 * stream and counts its packets, the other decodes from the start up to a wanted frame and
 * converts it to a QImage. Both begin with OpenVideo, which hands over the opened input and the
 * index of the stream to follow. The FFmpeg objects sit in unique_ptrs with the deleters below, so
 * an early return frees what was set up. Nothing is kept between calls: each one opens the file
 * anew.
 */
#include "Mp4Probe.h"

#include <memory>

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace sim { namespace video {

namespace {

// av_strerror writes a generic text even for a code it does not know, so its result is not
// checked.
QString AvError(int nCode)
{
    char szText[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(nCode, szText, sizeof szText);
    return QString::fromUtf8(szText);
}

void Fail(QString* pError, const QString& strText)
{
    if (pError) {
        *pError = strText;
    }
}

// avformat_close_input closes the file as well as freeing the context. It wants the address of the
// pointer to null it; here that is the parameter's own copy.
struct InputCloser
{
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

// Opens the file and finds its video stream; -1 with the reason on failure.
int OpenVideo(const QString& strPath, InputPtr* pInput, QString* pError)
{
    // A file that is no clip is told through pError, not on the console.
    av_log_set_level(AV_LOG_FATAL);
    const QByteArray baPath = QFile::encodeName(strPath);
    AVFormatContext* pFormat = nullptr;
    int r = avformat_open_input(&pFormat, baPath.constData(), nullptr, nullptr);
    if (r < 0) {
        Fail(pError, QStringLiteral("%1 cannot be opened: %2").arg(strPath, AvError(r)));
        return -1;
    }
    // A failed avformat_open_input frees the context itself, so ownership starts only here. The
    // error returns below then leave the closing to the caller's pointer.
    pInput->reset(pFormat);
    r = avformat_find_stream_info(pFormat, nullptr);
    if (r < 0) {
        Fail(pError, QStringLiteral("%1 cannot be read: %2").arg(strPath, AvError(r)));
        return -1;
    }
    // The two -1 values ask for no particular stream and no related one: the library picks the
    // best video stream.
    const int nStream = av_find_best_stream(pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (nStream < 0) {
        Fail(pError, QStringLiteral("%1 holds no video.").arg(strPath));
        return -1;
    }
    return nStream;
}

// Rounds to the nearest ms: one tick of a 1/25 s time base gives 40. An unknown time becomes 0.
qint64 ToMs(int64_t nValue, AVRational timeBase)
{
    return nValue == AV_NOPTS_VALUE ? 0 : av_rescale_q(nValue, timeBase, AVRational{1, 1000});
}

// "2026-12-27T10:00:00.000000Z" as the libraries write it.
QDateTime ParseTime(const char* szText)
{
    const QString strText = QString::fromLatin1(szText);
    // The first 19 characters are the date and time down to the second; the fraction is read
    // separately below.
    const QDateTime local = QDateTime::fromString(strText.left(19), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (!local.isValid()) {
        return QDateTime();
    }
    // The same date and clock time are taken again as UTC, without shifting them by the local
    // offset.
    QDateTime t(local.date(), local.time(), Qt::UTC);
    // Three digits of the fraction are used: ".123456Z" adds 123 ms, the rest is cut off.
    if (strText.size() > 20 && strText.at(19) == QLatin1Char('.')) {
        const QString strFraction = strText.mid(20, 3).leftJustified(3, QLatin1Char('0'));
        t = t.addMSecs(strFraction.toInt());
    }
    return t;
}

} // namespace

// The facts gather in a local Mp4Info that is copied out at the end, so *pInfo is untouched when
// the file cannot be opened.
bool CMp4Probe::Probe(const QString& strPath, Mp4Info* pInfo, QString* pError)
{
    InputPtr input;
    const int nStream = OpenVideo(strPath, &input, pError);
    if (nStream < 0) {
        return false;
    }
    AVFormatContext* pFormat = input.get();
    const AVStream* pStream = pFormat->streams[nStream];
    Mp4Info info;
    info.strFormat = QString::fromLatin1(pFormat->iformat->name);
    info.strCodec = QString::fromLatin1(avcodec_get_name(pStream->codecpar->codec_id));
    info.size = QSize(pStream->codecpar->width, pStream->codecpar->height);
    // An unknown rate has a zero denominator, which must not reach the division.
    info.dFps = pStream->avg_frame_rate.den ? av_q2d(pStream->avg_frame_rate) : 0.0;
    info.nDurationMs = ToMs(pStream->duration, pStream->time_base);
    // The container counts its duration in AV_TIME_BASE units (microseconds), not in the stream's
    // time base.
    info.nFileDurationMs = ToMs(pFormat->duration, AVRational{1, AV_TIME_BASE});
    if (const AVDictionaryEntry* pTag = av_dict_get(pFormat->metadata, "creation_time", nullptr, 0)) {
        info.creationTime = ParseTime(pTag->value);
    }
    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    while (packet && av_read_frame(pFormat, packet.get()) >= 0) {
        if (packet->stream_index == nStream) {
            ++info.nFrames;
        }
        // Each packet read holds a reference to its data, which has to be dropped before the
        // packet is filled again.
        av_packet_unref(packet.get());
    }
    *pInfo = info;
    return true;
}

// Decodes from the first packet without seeking, so the cost grows with nIndex.
QImage CMp4Probe::Frame(const QString& strPath, int nIndex, QString* pError)
{
    if (nIndex < 0) {
        Fail(pError, QStringLiteral("There is no frame %1.").arg(nIndex));
        return QImage();
    }
    InputPtr input;
    const int nStream = OpenVideo(strPath, &input, pError);
    if (nStream < 0) {
        return QImage();
    }
    AVFormatContext* pFormat = input.get();
    const AVCodecParameters* pParams = pFormat->streams[nStream]->codecpar;
    // Null when the library has no decoder for the codec; the decoder context then stays null and
    // the shared check below reports it.
    const AVCodec* pCodec = avcodec_find_decoder(pParams->codec_id);
    std::unique_ptr<AVCodecContext, DecoderFree> decoder(pCodec ? avcodec_alloc_context3(pCodec) : nullptr);
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    if (!decoder || !frame || !packet || avcodec_parameters_to_context(decoder.get(), pParams) < 0
        || avcodec_open2(decoder.get(), pCodec, nullptr) < 0) {
        Fail(pError, QStringLiteral("The video of %1 cannot be decoded.").arg(strPath));
        return QImage();
    }
    int nDecoded = 0;
    bool bInputEnded = false;
    // Ready frames are taken first, and a packet is sent only after the decoder answers EAGAIN, so
    // it has room for it.
    for (;;) {
        const int r = avcodec_receive_frame(decoder.get(), frame.get());
        if (r == 0) {
            // For nIndex 2 the frames counted as 0 and 1 are passed over; the third finds 2 < 2
            // false and is converted.
            if (nDecoded++ < nIndex) {
                continue;
            }
            QImage image(frame->width, frame->height, QImage::Format_RGB32);
            SwsContext* pScaler = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                                 frame->width, frame->height, AV_PIX_FMT_RGB32,
                                                 SWS_BICUBIC, nullptr, nullptr, nullptr);
            if (!pScaler) {
                Fail(pError, QStringLiteral("The video of %1 cannot be converted.").arg(strPath));
                return QImage();
            }
            // The scaler writes straight into the image's pixels, so it needs the image's own line
            // length.
            uint8_t* const dst[1] = {image.bits()};
            const int dstStride[1] = {image.bytesPerLine()};
            sws_scale(pScaler, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
            sws_freeContext(pScaler);
            return image;
        }
        if (r == AVERROR_EOF || (r != AVERROR(EAGAIN))) {
            break;
        }
        // The decoder wants more: the next packet of the stream, or the end.
        if (bInputEnded) {
            break;
        }
        int nRead = 0;
        while ((nRead = av_read_frame(pFormat, packet.get())) >= 0 && packet->stream_index != nStream) {
            av_packet_unref(packet.get());
        }
        if (nRead < 0) {
            // The null packet starts draining: frames the decoder still holds come out before it
            // reports the end.
            bInputEnded = true;
            avcodec_send_packet(decoder.get(), nullptr);
        } else {
            avcodec_send_packet(decoder.get(), packet.get());
            av_packet_unref(packet.get());
        }
    }
    Fail(pError, QStringLiteral("%1 has no frame %2 (it has %3).").arg(strPath).arg(nIndex).arg(nDecoded));
    return QImage();
}

}} // namespace sim::video
