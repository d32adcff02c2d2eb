// Decides what the back key does: the owner that registered last has the say, and with none it offers to quit.
#pragma once

#include "framework/Singleton.h"

enum class BackKeyType { None, Close, Wait, OverAppExit };
enum class BackKeyPrefabType { Popup, Layer, NotiPopup, ResultPopup };

// What an owner of the kind Layer must be for the back key to close it.
class IBackKeyLayer {
public:
    virtual ~IBackKeyLayer() = default;
    virtual void Clear() = 0;
};

// What an owner of the kind NotiPopup must be for the back key to close it.
class IBackKeyNotiPopup {
public:
    virtual ~IBackKeyNotiPopup() = default;
    virtual void Close() = 0;
};

struct BackKeyInfo {
    BackKeyPrefabType prefabType;
    BackKeyType type;
    QPointer<QQuickItem> classObject;
};

class BackKeyController : public Vosk::Singleton<BackKeyController> {
public:
    void RegistBackKey(BackKeyPrefabType prefabType, BackKeyType type, QQuickItem* owner);
    // Removes the owner's oldest entry.
    void UnRegistBackKey(const QQuickItem* owner);
    // Forgets every owner that does not lie within one of the items.
    void KeepOnlyWithin(const std::vector<QQuickItem*>& items);

    void BackKey();
    static void ClosePopup(const BackKeyInfo& info);
    static void OpenAppExitPopup();

private:
    std::vector<BackKeyInfo> m_backPriorityList;
};
