/*
 * Shows a picture from the web or a sprite handed in, and reports the outcome through one stored
 * callback. A web load runs from StartDownload to OnDownloaded and ends in Complete, by way of
 * Fail when it goes wrong. m_download is set only while a request is current, and StopDownload is
 * what drops it.
 */
#include "framework/widgets/ImageDownload.h"

#include "framework/log/Debug.h"
#include "host/Clock.h"
#include "host/PlatformLog.h"
#include "host/Text.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Vosk::Utill {
namespace {

constexpr double kTimeLimitSeconds = 15;

} // namespace

REGISTER_COMPONENT(ImageDownload);

void ImageDownload::Load(const std::string& url, Callback completeCallback) {
    m_onLoadComplete = std::move(completeCallback);
    // A repeated address is not fetched again. While it is still loading, the new callback waits
    // for that reply; otherwise it is told of success at once.
    if (url == m_imageUrl && !url.empty()) {
        Warn(m_download ? "Same Image URL and Downloading..." : "Same Image URL", url);
        if (!m_download)
            Complete(true);
        return;
    }
    if (m_download)
        Warn("Downloading...", url);
    StopDownload();
    m_imageUrl = url;
    Debug::Log("ImageDownload Load. Start [{}] [{}]", objectName().toStdString(), url);
    StartDownload();
}

void ImageDownload::Load(const Host::Sprite& texture, Callback completeCallback) {
    m_onLoadComplete = std::move(completeCallback);
    if (m_download)
        Warn("Downloading...", m_imageUrl);
    StopDownload();
    m_imageUrl.clear();
    Debug::Log("ImageDownload Load Texture. Start [{}]", objectName().toStdString());
    m_isTextureDownload = false;
    SetSprite(texture);
    setVisible(true);
    Complete(true);
}

void ImageDownload::Clear() {
    StopDownload();
    SetSprite({});
    setVisible(false);
    m_onLoadComplete = {};
    m_imageUrl.clear();
    m_isTextureDownload = false;
}

void ImageDownload::StartDownload() {
    // Only a picture from an earlier download is hidden while the next one loads; a sprite handed
    // in stays as it was.
    if (m_isTextureDownload)
        setVisible(false);
    const QUrl address(Host::ToQString(m_imageUrl));
    if (address.scheme() != "http" && address.scheme() != "https")
        return Fail("not a web address");

    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    m_download = m_network->get(QNetworkRequest(address));
    connect(m_download, &QNetworkReply::finished, this, [this] { Host::Guarded([this] { OnDownloaded(); }); });
    // Aborting makes the reply emit finished with an error, so a timeout reaches Fail through
    // OnDownloaded.
    Host::Clock::After(kTimeLimitSeconds, m_download, [download = m_download] { download->abort(); });
}

void ImageDownload::StopDownload() {
    if (QNetworkReply* download = std::exchange(m_download, nullptr)) {
        // Disconnected first, since abort emits finished and would call OnDownloaded for a dropped
        // load. The deletion is deferred because this may run inside the reply's own signal.
        download->disconnect(this);
        download->abort();
        download->deleteLater();
    }
}

void ImageDownload::OnDownloaded() {
    if (m_download->error() != QNetworkReply::NoError)
        return Fail(m_download->errorString());
    const QImage image = QImage::fromData(m_download->readAll());
    if (image.isNull())
        return Fail("not a picture");
    SetSprite(Host::Sprite(image));
    m_isTextureDownload = true;
    Complete(true);
}

void ImageDownload::Fail(const QString& reason) {
    Debug::Log("ImageDownLoad error : {}", reason.toStdString());
    // Forgetting the address lets the same one be tried again; otherwise Load would take it for
    // already shown.
    m_imageUrl.clear();
    Complete(false);
}

void ImageDownload::Complete(bool success) {
    // The request is dropped before the callback runs, so the callback can start another load
    // without having it stopped here.
    StopDownload();
    if (success && m_isTextureDownload)
        setVisible(true);
    // Taken out before the call, so it runs once and a callback that it sets through Load is kept.
    if (const Callback callback = std::exchange(m_onLoadComplete, {}))
        callback(success);
}

void ImageDownload::Warn(std::string_view what, const std::string& url) const {
    Debug::LogWarn("ImageDownload Load. {} [{}] [{}]", what, objectName().toStdString(), url);
}

} // namespace Vosk::Utill
