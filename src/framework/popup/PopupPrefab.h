// References to dialog templates.
#pragma once

#include <QString>

#include <string>

struct PopupPrefab {
    PopupPrefab() = default;
    PopupPrefab(const char* path) : popupPrefab(path) {}
    PopupPrefab(const QString& path) : popupPrefab(path.toStdString()) {}

    explicit operator bool() const { return !popupPrefab.empty(); }

    // The template's resource path; empty for none.
    std::string popupPrefab;
};

// For a dialog whose template is fixed in code. The back key closes it.
struct StaticPopupPrefab {
    explicit StaticPopupPrefab(const char* path) : implPopupPrefab(path) {}

    PopupPrefab implPopupPrefab;
};

// Describes a catalogue's entry to whoever edits it.
struct PopupPrefabDesc {
    std::string text;
};
