// Lets any thread ask for a callback on the main thread. Requests that pile up are answered by one call.
#pragma once

#include <QObject>

#include <functional>
#include <mutex>

class Wakeup : private QObject {
public:
    explicit Wakeup(std::function<void()> callback) : m_callback(std::move(callback)) {}

    void Request();

private:
    void customEvent(QEvent* event) override;

    std::function<void()> m_callback;
    std::mutex m_mutex;
    bool m_requested = false;
};
