// Shows the cloud's notice banner. It counts each showing, and remembers a wish not to see it again today.
#pragma once

#include "framework/popup/SimpleBasePopup.h"
#include "framework/widgets/ImageDownload.h"
#include "framework/widgets/Toggle.h"

class BannerPopup : public SimpleBasePopup {
    Q_OBJECT
    LABEL(title)
    BINDING(Vosk::Utill::ImageDownload*, bannerImage)
    // Shown until the download has succeeded.
    BINDING(QString, defaultImage)
    BINDING(Host::Button*, imageButton)
    BINDING(Toggle*, todayNotShowToggle)
    BINDING(QSizeF, defaultbannerImageSize)

public:
    // The title, the image's address and the link's.
    void SetPopup(OnPopupButtonClick receiver, const Params& texts = {}) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void Show(const Params& texts);
    void OnDownloaded(bool success);
    void OnClickImage() const;

    std::string m_linkURL;
};
