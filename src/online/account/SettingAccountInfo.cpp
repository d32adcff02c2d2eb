/*
 * Fills the account row from the manager's current user whenever it is enabled or Load is called,
 * and keeps no copy of that user.
 */
#include "online/account/SettingAccountInfo.h"

#include "online/FirebaseManager.h"

REGISTER_COMPONENT(SettingAccountInfo);

void SettingAccountInfo::Load() {
    // With nobody signed in, a default user's fields fill the row.
    const FirebaseUser user = FirebaseManager::Instance()->user.value_or(FirebaseUser{});
    const bool isGuest = user.IsAnonymous;
    m_labelUserID.SetText(isGuest ? user.UserId : user.Email);
    m_labelUserIDTitle.SetText(isGuest ? NON_AUTH_ID_TITLE_TEXT : AUTH_ID_TITLE_TEXT);
    m_buttonAccountLinkText.SetText(isGuest ? NON_AUTH_ACCOUNT_LINK_BUTTON_TEXT : AUTH_ACCOUNT_LINK_BUTTON_TEXT);
    m_accountLinkOn->setVisible(isGuest);
    m_accountLinkOff->setVisible(!isGuest);
}
