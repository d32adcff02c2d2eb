/*
 * Logs the end of the animation and passes it on as a signal.
 */
#include "framework/widgets/BaseAnimationComplete.h"

#include "framework/log/Debug.h"

REGISTER_COMPONENT(MultipleAnimationComplete);

void MultipleAnimationComplete::OnComplete() {
    Debug::LogVerb("MultipleAnimationComplete");
    Q_EMIT multipleAnimationCompleted();
}
