// A scene's stack of open dialogs, with the one dim that lies just below the topmost blocking dialog.
#pragma once

#include "framework/popup/BackKeyController.h"
#include "framework/popup/Popup.h"
#include "framework/popup/PopupPrefab.h"

// Tells of every change to the open dialogs, and of a new scene's dialogs.
class DialogChanges : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void changed();
};

class PopupManager : public Host::Component {
    Q_OBJECT
    // The parent of the dialogs and the dim; the manager itself unless the scene names another.
    SETTING(QQuickItem*, popupsRoot, this)
    SETTING(QString, popupBGPrefab, "PopupBG")

public:
    // Null between scenes.
    static PopupManager* Instance();
    static DialogChanges& Changes();
    static bool hasPopup();

    // Gives the dialog's item, which for a form is the layout wrapped around it; null when it cannot be made.
    QQuickItem* OpenPopupPrefab(const PopupPrefab& prefab, BackKeyType backKeyType);
    QQuickItem* OpenPopupPrefab(const StaticPopupPrefab& prefab);

    // With the dialog's close animation.
    virtual void ClosePopup(QQuickItem* dialog);
    // At once.
    void ClosePopupReal(QQuickItem* dialog);
    void CloseAllPopup();
    void OnClickBackKey();

    // The oldest open dialog of that template.
    QQuickItem* CheckExist(const PopupPrefab& prefab) const;
    bool CheckNeedBlock() const { return TopmostBlocking() != nullptr; }
    void ReorderPopup();

    void AddLayer(ILayerBG* layer);
    void RemoveLayer(ILayerBG* layer);
    void SetLayerBG(bool enable);
    PopupBG* GetLayerBG() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct PopupGameObject {
        QPointer<QQuickItem> popupObj;
        std::string originPopupPrefab;

        Popup* GetPopup() const { return qobject_cast<Popup*>(popupObj); }
    };

    QQuickItem* CreateDialog(const std::string& path);
    Popup* TopmostBlocking() const;
    void DimBelow(Popup& popup);
    void Undim();

    // Oldest first.
    std::vector<PopupGameObject> m_popupList;
    // Highest first.
    std::vector<ILayerBG*> m_layerList;
    PopupBG* m_popupBG = nullptr;
};
