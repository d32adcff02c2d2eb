/*
 * Registers the loading indicator as a component; its own behaviour is inline in the class.
 */
#include "framework/popup/global/NetworkLoadingPopup.h"

REGISTER_COMPONENT(NetworkLoadingPopup);
