/*
 * Encodes images handed in by other threads into an MPEG-4 .mp4 file. Open sets up the FFmpeg
 * objects, writes the header and starts a worker; AddFrame puts copies into a bounded queue, from
 * which the worker scales, encodes and writes them. Close lets the queue run empty, joins the
 * worker, flushes the encoder and writes the trailer. The mutex guards the queue, the flags and
 * the error text. The FFmpeg objects go without it because one thread at a time has them: the
 * opener, then the worker, then the closer after the join.
 */
#include "Mp4Writer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace sim { namespace video {

namespace {

constexpr int kMaxSide = 8190;       // MPEG-4 Visual sizes are 13-bit; kept even
constexpr int kMaxFps = 1000;
constexpr int kQuantizer = 3;        // constant quality: small files of a sharp picture
// Frames waiting for the encoder hold at most this much (at least one frame
// waits): a producer faster than the encoder waits for room instead of
// filling the memory.
constexpr qint64 kMaxQueuedBytes = 64 * 1024 * 1024;
// Both formats are one 32-bit value per pixel in the machine's byte order, so the pixels need no
// swapping.
constexpr AVPixelFormat kSourceFormat = AV_PIX_FMT_RGB32;   // QImage::Format_RGB32 in memory
constexpr AVPixelFormat kClipFormat = AV_PIX_FMT_YUV420P;

QString AvError(int nCode)
{
    char szText[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(nCode, szText, sizeof szText);
    return QString::fromUtf8(szText);
}

// Failures are told through the error texts, not on the console.
void QuietLibraries()
{
    av_log_set_level(AV_LOG_FATAL);
}

} // namespace

// The pointers are null while no clip is set up, which lets Release run after an Open that stopped
// halfway.
struct CMp4Writer::Impl
{
    // Set by Open, released by Close; the encoding thread uses them between.
    AVFormatContext* pFormat = nullptr;
    AVCodecContext* pEncoder = nullptr;
    AVStream* pStream = nullptr;
    AVFrame* pFrame = nullptr;
    AVPacket* pPacket = nullptr;
    SwsContext* pScaler = nullptr;
    std::thread worker;

    mutable std::mutex mutex;           // guards everything below
    std::condition_variable cond;       // a frame was queued, or closing
    std::condition_variable condRoom;   // a frame was taken off the queue, or closing
    std::deque<QImage> queue;
    qint64 nQueuedBytes = 0;
    // Stays true while Close is at work; bClosing marks that phase, and IsOpen needs the first
    // without the second.
    bool bOpen = false;
    bool bClosing = false;
    QString strError;                   // the first failure since Open
    QString strPath;
    bool bCreated = false;              // the file did not exist before Open: a failed clip is removed
    QSize size;
    int nFps = 0;
    int nAdded = 0;

    // Takes the mutex itself, so it must not be called with the mutex held. The first text stays,
    // since later failures often just follow from it.
    void SetError(const QString& strText)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (strError.isEmpty()) {
            strError = strText;
        }
    }

    bool HasError() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return !strError.isEmpty();
    }

    // Packets the encoder has ready go to the file. False on a failure.
    bool Drain()
    {
        for (;;) {
            // EAGAIN means the encoder wants another frame, EOF that it has been flushed to the
            // end; both are success here.
            const int r = avcodec_receive_packet(pEncoder, pPacket);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) {
                return true;
            }
            if (r < 0) {
                SetError(QStringLiteral("The video cannot be encoded: %1").arg(AvError(r)));
                return false;
            }
            if (pPacket->duration == 0) {
                pPacket->duration = 1;   // one frame in the encoder's time base
            }
            // The encoder counts in frames, but the muxer may choose a finer time base when the
            // header is written. With 1/25 and 1/12800, pts 3 becomes 1536.
            av_packet_rescale_ts(pPacket, pEncoder->time_base, pStream->time_base);
            pPacket->stream_index = pStream->index;
            const int w = av_interleaved_write_frame(pFormat, pPacket);   // takes the packet's data
            if (w < 0) {
                SetError(QStringLiteral("%1 cannot be written: %2").arg(strPath, AvError(w)));
                return false;
            }
        }
    }

    bool Encode(const QImage& image, qint64 nPts)
    {
        // The scaler is kept while the image size stays the same and replaced when it changes, so
        // images of different sizes can follow one another.
        pScaler = sws_getCachedContext(pScaler, image.width(), image.height(), kSourceFormat,
                                       pEncoder->width, pEncoder->height, kClipFormat,
                                       SWS_BICUBIC, nullptr, nullptr, nullptr);
        // The encoder may still refer to the last picture's buffers; the frame then gets new ones,
        // so that scaling does not overwrite a picture in use. A missing scaler is reported as out
        // of memory.
        int r = pScaler ? av_frame_make_writable(pFrame) : AVERROR(ENOMEM);
        if (r < 0) {
            SetError(QStringLiteral("The video cannot be encoded: %1").arg(AvError(r)));
            return false;
        }
        const uint8_t* const src[1] = {image.constBits()};
        const int srcStride[1] = {image.bytesPerLine()};
        sws_scale(pScaler, src, srcStride, 0, image.height(), pFrame->data, pFrame->linesize);
        pFrame->pts = nPts;
        r = avcodec_send_frame(pEncoder, pFrame);
        if (r < 0) {
            SetError(QStringLiteral("The video cannot be encoded: %1").arg(AvError(r)));
            return false;
        }
        return Drain();
    }

    // The worker's loop. It holds the mutex only to take a frame off, so AddFrame can queue more
    // while a frame is being encoded.
    void Run()
    {
        qint64 nPts = 0;
        for (;;) {
            QImage image;
            {
                std::unique_lock<std::mutex> lock(mutex);
                // The condition is tested before sleeping, so a frame queued or a close begun
                // earlier is not missed. Queued frames come before closing: the thread ends only
                // once the queue is empty.
                cond.wait(lock, [this] { return !queue.empty() || bClosing; });
                if (queue.empty()) {
                    return;   // closing, everything encoded
                }
                image = std::move(queue.front());
                queue.pop_front();
                // The same size that AddFrame added, so the sum returns to 0 with an empty queue.
                nQueuedBytes -= image.sizeInBytes();
            }
            condRoom.notify_all();
            // After a failure frames are still taken off and dropped; otherwise callers waiting
            // for room would hang. nPts counts frames of 1/fps: at 25 fps number 50 starts at 2 s.
            if (!HasError()) {
                Encode(image, nPts++);
            }
        }
    }

    // Ends the file (when bFinish) and frees what Open set up.
    void Release(bool bFinish)
    {
        // Open's failures pass false: the trailer may only follow a header that was written.
        if (bFinish && !HasError()) {
            // A null frame starts the flush. Drain then runs until the encoder reports its end, so
            // the last packets are in the file before the trailer.
            int r = avcodec_send_frame(pEncoder, nullptr);
            if (r < 0) {
                SetError(QStringLiteral("The video cannot be encoded: %1").arg(AvError(r)));
            } else if (Drain()) {
                r = av_write_trailer(pFormat);
                if (r < 0) {
                    SetError(QStringLiteral("%1 cannot be written: %2").arg(strPath, AvError(r)));
                }
            }
        }
        // avformat_free_context does not close the file, so it is closed first, while pb can still
        // be reached.
        if (pFormat && pFormat->pb) {
            avio_closep(&pFormat->pb);
        }
        avformat_free_context(pFormat);
        pFormat = nullptr;
        // The stream belonged to the format context and went with it; only the pointer is cleared.
        pStream = nullptr;
        avcodec_free_context(&pEncoder);
        av_frame_free(&pFrame);
        av_packet_free(&pPacket);
        sws_freeContext(pScaler);
        pScaler = nullptr;
    }
};

CMp4Writer::CMp4Writer() : m_p(new Impl) {}

// Folder "/data/" and camera 3 give "/data/clip/cam3_20260105080000_20260105080010" for a clip of
// ten seconds; cleanPath drops the closing slash.
QString CMp4Writer::ClipBase(const QString& strFolder, int nCameraId, const QDateTime& first, const QDateTime& last)
{
    static const QString kTimeFormat = QStringLiteral("yyyyMMddhhmmss");
    return QStringLiteral("%1/clip/cam%2_%3_%4")
        .arg(QDir::cleanPath(strFolder))
        .arg(nCameraId)
        .arg(first.toString(kTimeFormat), last.toString(kTimeFormat));
}

// The worker has to be joined before the members go: destroying a std::thread that still runs ends
// the program. With no clip open, Close returns at once.
CMp4Writer::~CMp4Writer()
{
    Close(nullptr);
}

// The encoder is opened and its picture allocated before the file is created, so a failure up to
// there leaves no file, at most a new folder.
bool CMp4Writer::Open(const QString& strPath, QSize size, int nFps, const QDateTime& creationTime, QString* pError)
{
    Impl& d = *m_p;
    auto fail = [&](const QString& strText) {
        d.Release(false);
        if (pError) {
            *pError = strText;
        }
        return false;
    };
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        // Does not go through fail, whose Release would free the objects of the clip being
        // written.
        if (d.bOpen) {
            if (pError) {
                *pError = QStringLiteral("The clip %1 is still being written.").arg(d.strPath);
            }
            return false;
        }
    }
    QuietLibraries();
    // 641 becomes 642 and 640 stays. A side of 8189 becomes 8190 and passes, 8191 becomes 8192 and
    // is refused.
    const QSize even((size.width() + 1) & ~1, (size.height() + 1) & ~1);
    if (size.width() < 1 || size.height() < 1 || even.width() > kMaxSide || even.height() > kMaxSide) {
        return fail(QStringLiteral("A clip of %1 x %2 pixels cannot be written (1 to %3 either way).")
                        .arg(size.width()).arg(size.height()).arg(kMaxSide));
    }
    if (nFps < 1 || nFps > kMaxFps) {
        return fail(QStringLiteral("A clip at %1 frames a second cannot be written (1 to %2).").arg(nFps).arg(kMaxFps));
    }
    const QFileInfo info(strPath);
    if (strPath.isEmpty() || !QDir().mkpath(info.absolutePath())) {
        return fail(QStringLiteral("The folder of the clip %1 cannot be created.").arg(strPath));
    }
    const QByteArray baPath = QFile::encodeName(info.absoluteFilePath());

    int r = avformat_alloc_output_context2(&d.pFormat, nullptr, "mp4", baPath.constData());
    const AVCodec* pCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (r < 0 || !d.pFormat || !pCodec) {
        return fail(QStringLiteral("The media libraries cannot write MPEG-4 video in .mp4."));
    }
    d.pStream = avformat_new_stream(d.pFormat, nullptr);
    d.pEncoder = avcodec_alloc_context3(pCodec);
    d.pFrame = av_frame_alloc();
    d.pPacket = av_packet_alloc();
    if (!d.pStream || !d.pEncoder || !d.pFrame || !d.pPacket) {
        return fail(QStringLiteral("Out of memory for the clip %1.").arg(strPath));
    }
    AVCodecContext* e = d.pEncoder;
    e->width = even.width();
    e->height = even.height();
    e->pix_fmt = kClipFormat;
    // One tick is one frame, so the worker can simply count up pts.
    e->time_base = AVRational{1, nFps};
    e->framerate = AVRational{nFps, 1};
    e->gop_size = nFps;              // a key frame a second: players seek to the second
    e->max_b_frames = 0;             // frames stay in order: no reordering delay, pts = dts
    // The flag selects a fixed quantizer instead of a bit rate; the quality is given in lambda
    // units, hence the factor.
    e->flags |= AV_CODEC_FLAG_QSCALE;
    e->global_quality = FF_QP2LAMBDA * kQuantizer;
    // Such a container keeps the codec's headers once, in its own header. The flag must be set
    // before avcodec_open2, which builds those headers.
    if (d.pFormat->oformat->flags & AVFMT_GLOBALHEADER) {
        e->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    r = avcodec_open2(e, pCodec, nullptr);
    if (r < 0) {
        return fail(QStringLiteral("The MPEG-4 encoder cannot start: %1").arg(AvError(r)));
    }
    // Only after opening: the copied parameters include the headers the encoder has just made.
    r = avcodec_parameters_from_context(d.pStream->codecpar, e);
    if (r < 0) {
        return fail(QStringLiteral("The MPEG-4 encoder cannot start: %1").arg(AvError(r)));
    }
    d.pStream->time_base = e->time_base;
    d.pStream->avg_frame_rate = e->framerate;
    d.pFrame->format = kClipFormat;
    d.pFrame->width = e->width;
    d.pFrame->height = e->height;
    // Needs the format and size set above; 0 leaves the alignment to the library.
    r = av_frame_get_buffer(d.pFrame, 0);
    if (r < 0) {
        return fail(QStringLiteral("Out of memory for the clip %1.").arg(strPath));
    }
    if (creationTime.isValid()) {
        // Turned to UTC first: 10:00 at +02:00 is stored as 08:00 with a Z.
        const QByteArray baTime = creationTime.toUTC().toString(Qt::ISODateWithMs).toLatin1();
        av_dict_set(&d.pFormat->metadata, "creation_time", baTime.constData(), 0);
    }
    // Asked before avio_open, which creates the file; afterwards the answer would be yes in either
    // case.
    const bool bCreated = !QFileInfo::exists(info.absoluteFilePath());
    r = avio_open(&d.pFormat->pb, baPath.constData(), AVIO_FLAG_WRITE);
    if (r < 0) {
        return fail(QStringLiteral("%1 cannot be created: %2").arg(strPath, AvError(r)));
    }
    r = avformat_write_header(d.pFormat, nullptr);
    if (r < 0) {
        // fail closes the file before it is removed; Windows does not delete a file that is still
        // open this way.
        const bool bFailed = fail(QStringLiteral("%1 cannot be written: %2").arg(strPath, AvError(r)));
        if (bCreated) {
            QFile::remove(info.absoluteFilePath());   // no half-made clip is left behind
        }
        return bFailed;
    }

    {
        // The clip counts as open only now that the setup has succeeded. Until here AddFrame drops
        // its frames, and Path and FrameSize still tell the previous clip.
        std::lock_guard<std::mutex> lock(d.mutex);
        d.bOpen = true;
        d.bClosing = false;
        d.strError.clear();
        d.queue.clear();
        d.nQueuedBytes = 0;
        d.strPath = strPath;
        d.bCreated = bCreated;
        d.size = even;
        d.nFps = nFps;
        d.nAdded = 0;
    }
    // The thread uses the Impl by reference, which holds because Close joins it before the Impl is
    // freed.
    d.worker = std::thread([&d] { d.Run(); });
    return true;
}

void CMp4Writer::AddFrame(const QImage& frame)
{
    if (frame.isNull()) {
        return;
    }
    // A deep copy: the caller may paint on its image or free its buffer at once.
    QImage copy = frame.format() == QImage::Format_RGB32 ? frame.copy() : frame.convertToFormat(QImage::Format_RGB32);
    Impl& d = *m_p;
    // Counted after the conversion to 4 bytes a pixel, whatever format came in.
    const qint64 nBytes = copy.sizeInBytes();
    {
        std::unique_lock<std::mutex> lock(d.mutex);
        // A 1920 x 1080 frame takes 8294400 bytes, so eight fit into the 64 MB and the ninth
        // waits. The test for an empty queue lets through a frame that is larger than the limit by
        // itself.
        d.condRoom.wait(lock, [&] {
            return !d.bOpen || d.bClosing || d.queue.empty() || d.nQueuedBytes + nBytes <= kMaxQueuedBytes;
        });
        // Looked at again after the wait, which Close ends too; the frame is then dropped.
        if (!d.bOpen || d.bClosing) {
            return;
        }
        d.queue.push_back(std::move(copy));
        d.nQueuedBytes += nBytes;
        ++d.nAdded;
    }
    d.cond.notify_one();
}

// Setting bClosing under the lock makes a second call return false, so the thread is joined once
// for each Open.
bool CMp4Writer::Close(QString* pError)
{
    Impl& d = *m_p;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        if (!d.bOpen || d.bClosing) {
            if (pError) {
                *pError = QStringLiteral("No clip is being written.");
            }
            return false;
        }
        d.bClosing = true;
    }
    // The worker may be asleep on an empty queue and callers of AddFrame on a full one; each group
    // has its own condition.
    d.cond.notify_one();
    d.condRoom.notify_all();
    // Joined without the mutex, which the worker needs to finish. Release then has the FFmpeg
    // objects to itself, and it also takes the mutex through HasError, so the lock comes after it.
    d.worker.join();
    d.Release(true);
    std::lock_guard<std::mutex> lock(d.mutex);
    d.bOpen = false;
    d.bClosing = false;
    if (!d.strError.isEmpty()) {
        if (d.bCreated) {
            QFile::remove(d.strPath);   // a clip without its index plays nowhere
        }
        if (pError) {
            *pError = d.strError;
        }
        return false;
    }
    return true;
}

bool CMp4Writer::IsOpen() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->bOpen && !m_p->bClosing;
}

QString CMp4Writer::Path() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->strPath;
}

QSize CMp4Writer::FrameSize() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->size;
}

int CMp4Writer::Fps() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->nFps;
}

// Counts frames queued, which runs ahead of the frames encoded until Close returns.
int CMp4Writer::FramesAdded() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->nAdded;
}

}} // namespace sim::video
