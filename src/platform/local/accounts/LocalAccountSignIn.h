// Signs in with one of the local accounts, and has the local cloud vouch for it. Its call is "account.signIn".
#pragma once

#include "platform/AccountSignIn.h"
#include "platform/local/cloud/CloudLink.h"

namespace Platform {

struct LocalAccount;

class LocalAccountSignIn : public AccountSignIn {
public:
    explicit LocalAccountSignIn(CloudLink link) : m_link(std::move(link)) {}

    void Configure(SignInConfiguration configuration) override { m_configuration = std::move(configuration); }
    Host::Task<SignInAccount> SignIn() override;
    bool IsPicking() const override;
    // No account is remembered: each sign-in asks.
    void SignOut() override {}

private:
    SignInAccount Describe(const LocalAccount& account) const;

    CloudLink m_link;
    SignInConfiguration m_configuration;
};

} // namespace Platform
