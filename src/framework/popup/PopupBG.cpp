/*
 * Copies the colour of another dim, or logs an error for null.
 */
#include "framework/popup/PopupBG.h"

#include "framework/log/Debug.h"

REGISTER_COMPONENT(PopupBG);

void PopupBG::CopyBG(const PopupBG* other) {
    if (other)
        SetColor(other->Color());
    else
        Debug::LogError("null exception!!");
}
