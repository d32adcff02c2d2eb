#include "framework/widgets/ImageDownload.h"

#include "support/AppTest.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using testing::ElementsAre;

// Has a web server on this machine, where /picture is a picture, /silent never answers and all else is plain text.
class ImageDownloadTest : public AppTest {
protected:
    void OnStarted() override {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        image = qobject_cast<Vosk::Utill::ImageDownload*>(Make("ImageDownload {}"));
        m_server = new QTcpServer(image);
        ASSERT_TRUE(m_server->listen(QHostAddress::LocalHost));
        QObject::connect(m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server->nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(*socket); });
        });
    }

    std::string Address(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}/{}", m_server->serverPort(), path);
    }

    void Load(const std::string& address) {
        image->Load(address, [this](bool success) { results.push_back(success); });
    }

    void AwaitResults(std::size_t count) const {
        for (const QDeadlineTimer deadline(10'000); results.size() < count && !deadline.hasExpired();)
            QCoreApplication::processEvents();
    }

    Vosk::Utill::ImageDownload* image = nullptr;
    std::vector<bool> results;
    int picturesServed = 0;

private:
    void Answer(QTcpSocket& socket) {
        const QByteArray request = socket.readAll();
        if (request.contains("/silent"))
            return;
        QBuffer body;
        if (request.contains("/picture")) {
            ++picturesServed;
            Host::Sprite::Load("Cards/card_0").Render({3, 5}).save(&body, "PNG");
        }
        socket.write("HTTP/1.0 200 OK\r\n\r\n" + body.data() + "\n");
        socket.disconnectFromHost();
    }

    QTcpServer* m_server = nullptr;
};

TEST_F(ImageDownloadTest, OnlyTheLatestAddressIsReportedAndItIsFetchedOnce) {
    Load(Address("silent"));
    Load(Address("picture"));
    Load(Address("picture"));
    AwaitResults(1);
    EXPECT_EQ(image->GetSprite().NaturalSize(), QSizeF(3, 5));
    Load(Address("picture"));
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_EQ(picturesServed, 1);
}

TEST_F(ImageDownloadTest, EmptyLocalWrongAndSilentAddressesFail) {
    const std::string file = (options.dataDir / "local.png").native();
    ASSERT_TRUE(driver.Shot().save(Host::ToQString(file)));
    Load("");
    Load("file://" + file);
    Load(Address("text"));
    AwaitResults(3);
    Load(Address("silent"));
    driver.Wait(16'000);
    EXPECT_THAT(results, ElementsAre(false, false, false, false));
    EXPECT_EQ(image->ImageUrl(), "");
}

} // namespace
