// A web server on this machine, where /picture is a picture, /silent never answers and all else is plain text.
#pragma once

#include <QTcpServer>

#include <functional>
#include <string>

class PictureServer {
public:
    // Needs a running app.
    PictureServer();

    std::string Address(std::string_view path) const;

    // The network runs on the real clock, so this waits in real time.
    static void ServeUntil(const std::function<bool()>& condition);

    int picturesServed = 0;

private:
    void Answer(QTcpSocket& socket);

    QTcpServer m_server;
};
