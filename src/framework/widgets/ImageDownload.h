// A picture that is fetched from the web, one address at a time.
#pragma once

#include "host/ui/Picture.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace Vosk::Utill {

class ImageDownload : public Host::Picture {
    Q_OBJECT

public:
    using Callback = std::function<void(bool success)>;

    // Only http and https addresses can succeed. The callback replaces that of any earlier load, and runs at most once.
    void Load(const std::string& url, Callback completeCallback = {});
    void Load(const Host::Sprite& texture, Callback completeCallback = {});
    // Hides the picture and forgets any running load.
    void Clear();

    // The address that is shown or being fetched.
    const std::string& ImageUrl() const { return m_imageUrl; }
    bool IsTextureDownload() const { return m_isTextureDownload; }

private:
    void OnDestroy() override { StopDownload(); }

    void StartDownload();
    void StopDownload();
    void OnDownloaded();
    void Fail(const QString& reason);
    void Complete(bool success);
    void Warn(std::string_view what, const std::string& url) const;

    Callback m_onLoadComplete;
    std::string m_imageUrl;
    bool m_isTextureDownload = false;
    QNetworkAccessManager* m_network = nullptr;
    QNetworkReply* m_download = nullptr;
};

} // namespace Vosk::Utill
