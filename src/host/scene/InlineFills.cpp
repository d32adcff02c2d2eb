// Qt 6.4's painter hands every large fill to the global thread pool, 64 rows a task. At our sizes the hand-overs cost
// several times the fill itself (a frame of the deal: 12 ms against 2), and that version has no switch for it. It does
// the work in place when it believes it is on one of the pool's threads already, so this replaces the one function that
// it asks. The game uses no thread pool of its own.
#include <QThreadPool>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
bool QThreadPool::contains(const QThread*) const {
    return true;
}
#endif
