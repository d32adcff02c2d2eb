/*
 * Fills a page with a subject and a body, then passes both to the mail program as a mailto link.
 * Show stores what the back button is to do and composes the text; sending reads the text back
 * from the labels.
 */
#include "devtools/menu/email/EmailPage.h"

#include "devtools/menu/email/Report.h"
#include "framework/util/JsonAsset.h"
#include "host/App.h"

namespace MIREL::DebugMenu {

namespace {

std::vector<std::string> LoadAddresses(std::string_view assetName) {
    std::vector<std::string> addresses;
    // A missing asset or a missing "emails" list gives no addresses. An entry that is not a string
    // makes as_string throw.
    if (const auto model = LoadJsonAsset(assetName))
        for (const boost::json::value& address : model->GetList("emails").value_or(Gostop::JsonList()))
            addresses.emplace_back(address.as_string());
    return addresses;
}

// Only unreserved characters stay, so that no log line can cut the report short or add a recipient.
std::string Escaped(const std::string& text) {
    // An ampersand becomes %26 and a line break %0A.
    return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

} // namespace

REGISTER_COMPONENT(EmailPage);

void EmailPage::Show(std::string_view subject, std::string_view body, std::function<void()> onBack) {
    m_onBack = std::move(onBack);
    setVisible(true);
    m_subjectText.SetText(subject);
    m_bodyText.SetText(GenerateBody(body));
}

void EmailPage::OnCreate() {
    m_emailDropdown->AddOptions(LoadAddresses(m_emailAddressesJson.toStdString()));
    m_sendEmailButton->OnClick(this, [this] { SendEmail(); });
    BackButton()->OnClick(this, [this] {
        // A caller may pass an empty function, and the button then does nothing here.
        if (m_onBack)
            m_onBack();
    });
}

std::string EmailPage::GenerateBody(std::string_view submittedBody) const {
    // Build facts come first, then the submitted text, then the device. Generate returns a string
    // of its own, so appending leaves the cached build block as it was.
    return CloudBuildInfo::Generate(m_cloudBuildInfoPage->BuildManifest).append(submittedBody) +
           DeviceInfo::Generate(m_deviceInfoPage->Manifest());
}

// Without an address the mail program asks for one.
void EmailPage::SendEmail() const {
    Host::App::Instance().OpenUrl(fmt::format("mailto:{0}?subject={1}&body={2}", m_emailDropdown->SelectedText(),
                                              Escaped(m_subjectText.Text()), Escaped(m_bodyText.Text())));
}

} // namespace MIREL::DebugMenu
