/*
 * Serves HTTP from the test's own event loop: the bytes of each connection go to Answer, which
 * picks a reply by searching the raw request for a path. Connections are accepted and answered
 * only while events are processed, as ServeUntil does.
 */
#include "support/PictureServer.h"

#include "host/ui/Sprite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>

PictureServer::PictureServer() {
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // With no port given the system picks a free one, which Address reads back.
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error(m_server.errorString().toStdString());
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(*socket); });
    });
}

std::string PictureServer::Address(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}/{}", m_server.serverPort(), path);
}

void PictureServer::ServeUntil(const std::function<bool()>& condition) {
    // After ten seconds the wait ends without an error, so the caller must still check its
    // condition.
    for (const QDeadlineTimer deadline(10'000); !condition() && !deadline.hasExpired();)
        QCoreApplication::processEvents();
}

void PictureServer::Answer(QTcpSocket& socket) {
    const QByteArray request = socket.readAll();
    if (request.contains("/silent"))
        return;
    QBuffer body;
    if (request.contains("/picture")) {
        ++picturesServed;
        Host::Sprite::Load("Cards/card_0").Render({3, 5}).save(&body, "PNG");
    }
    socket.write("HTTP/1.0 200 OK\r\n\r\n" + body.data() + "\n");
    // Pending writes go out first; with no Content-Length, the close marks the end of the body.
    socket.disconnectFromHost();
}
