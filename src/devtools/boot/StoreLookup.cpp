/*
 * Builds the lookup address from the edition's settings, sends the request without blocking and
 * reduces the answer to a success flag and a text. Network errors and unusable answers reach the
 * callback in the same form.
 */
#include "devtools/boot/StoreLookup.h"

#include "framework/environment/ProjectSetting.h"
#include "host/PlatformLog.h"
#include "host/Text.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <boost/json.hpp>

namespace StoreLookup {
namespace {

// An answer of {"results":[{"version":"1.2.3"}]} gives true and 1.2.3. With an empty results list,
// at(0) throws, and the exception's message is returned with false.
std::pair<bool, std::string> VersionIn(QNetworkReply& reply) {
    if (reply.error() != QNetworkReply::NoError)
        return {false, reply.errorString().toStdString()};
    try {
        const boost::json::value answer = boost::json::parse(reply.readAll().toStdString());
        return {true, std::string(answer.at("results").at(0).at("version").as_string())};
    } catch (const std::exception& failure) {
        return {false, failure.what()};
    }
}

} // namespace

std::string Address() {
    const Vosk::iOSSetting& setting = Vosk::ProjectSetting::Instance().iOSSetting;
    QUrl address(Host::ToQString(setting.urlLink.updateURL));
    address.setPath("/lookup");
    address.setQuery(QUrlQuery{{"bundleId", Host::ToQString(setting.identifier)}});
    return address.toEncoded().toStdString();
}

void GetJsonText(const std::string& url, QObject* owner, std::function<void(bool, const std::string&)> result) {
    Debug::LogVerb("[WWW] URL : <color=white>{}</color>", url);
    auto* network = new QNetworkAccessManager(owner);
    // Sets Qt's default timeout, so a stalled transfer also finishes, with an error.
    network->setTransferTimeout();
    QNetworkReply* reply = network->get(QNetworkRequest(QUrl(Host::ToQString(url))));
    QObject::connect(reply, &QNetworkReply::finished, owner, [network, reply, result = std::move(result)] {
        // Deletes the reply too, which is the manager's child. The deletion waits for the event
        // loop, so the reply can still be read below.
        network->deleteLater();
        Host::Guarded([&] { std::apply(result, VersionIn(*reply)); });
    });
}

} // namespace StoreLookup
