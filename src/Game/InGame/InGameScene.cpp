#include "Game/InGame/InGameScene.h"

REGISTER_COMPONENT(InGameScene);

namespace {

struct Attachments : std::vector<std::function<void(QQuickItem*)>> {};

} // namespace

void InGameScene::OnEachTable(std::function<void(QQuickItem*)> attach) {
    Host::PerApp<Attachments>().push_back(std::move(attach));
}

void InGameScene::OnCreate() {
    for (const auto& attach : Host::PerApp<Attachments>())
        attach(m_overlay);
}

Host::Task<> InGameScene::GameInit() {
    return Host::Ready();
}

Host::Task<RecordResult> InGameScene::Commit(std::string) {
    return Host::Ready(RecordResult());
}
