#include "platform/local/accounts/LocalAccounts.h"

#include "host/PerApp.h"
#include "platform/local/LocalScreen.h"

#include <QScopeGuard>

#include <fmt/format.h>

#include <algorithm>

namespace Platform {
namespace {

constexpr LocalAccount kAccounts[] = {
    {"account1", "솔", "sol@local.example"},
    {"account2", "매화", "maehwa@local.example"},
    {"account3", "벚꽃", "beot@local.example"},
};

struct OpenPickers {
    int count = 0;
};

} // namespace

bool LocalAccount::IsPicking() {
    return Host::PerApp<OpenPickers>().count > 0;
}

std::span<const LocalAccount> LocalAccount::All() {
    return kAccounts;
}

const LocalAccount* LocalAccount::Find(std::string_view id) {
    const auto* found = std::ranges::find(kAccounts, id, &LocalAccount::id);
    return found != std::end(kAccounts) ? found : nullptr;
}

Host::Task<const LocalAccount*> LocalAccount::Pick(std::string title) {
    LocalPage page{.title = title,
                   .message = "사용할 로컬 계정을 고르세요.\n실제 계정이나 비밀번호는 필요하지 않습니다."};
    for (const LocalAccount& account : kAccounts)
        page.choices.push_back({std::string(account.id), fmt::format("{}  ·  {}", account.name, account.email)});
    ++Host::PerApp<OpenPickers>().count;
    const auto shut = qScopeGuard([] { --Host::PerApp<OpenPickers>().count; });
    const auto answer = co_await LocalScreen::Ask(page);
    co_return answer ? &kAccounts[*answer] : nullptr;
}

} // namespace Platform
