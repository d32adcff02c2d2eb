// One run of the app: its window, its folders and its life from start to quit. There is at most one at a time.
#pragma once

#include "host/Options.h"

#include <QObject>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

class QLockFile;
class QQmlEngine;

namespace Host {

class Window;

class App : public QObject {
    Q_OBJECT

public:
    explicit App(Options options);
    ~App() override;

    static App& Instance();
    static bool Exists();

    const Options& GetOptions() const { return m_options; }
    const std::filesystem::path& DataDir() const { return m_options.dataDir; }
    std::filesystem::path PicturesDir() const;
    // Where what can be made again is kept; empty when the system names no such folder.
    static std::filesystem::path CacheDir();
    Window& GetWindow() const { return *m_window; }
    // None while the window is being taken down, when what it still holds may ask for it.
    Window* FindWindow() const { return m_window.get(); }
    QQmlEngine& Qml() const { return *m_qml; }

    // For everything but the cards, which the rules engine deals with a generator of its own.
    std::mt19937& Random() { return m_random; }

    // Shows the window and runs until the app quits; gives the exit status.
    int Run();
    void Quit();
    bool HasQuit() const { return m_hasQuit; }
    void SetPaused(bool isPaused);

    // Hands an address to the desktop. Offscreen it is only noted.
    void OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }

Q_SIGNALS:
    void backPressed();
    void paused(bool isPaused);
    void quitting();

    // Follows each pause and the quit, when everybody has saved what they must: the moment to write it to disk.
    void flushRequested();

private:
    Options m_options;
    std::mt19937 m_random;
    std::unique_ptr<QLockFile> m_dataLock;
    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<Window> m_window;
    std::vector<std::string> m_openedUrls;
    bool m_isPaused = false;
    bool m_hasQuit = false;
};

} // namespace Host
