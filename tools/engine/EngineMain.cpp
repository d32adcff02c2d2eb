// gostop-engine: the rules engine on standard input and output. Each line holds one request or answer,
// {"msg":"REQ_GAME_INIT","body":{...}}, and is answered by one line: the array of the messages that it caused.
#include "engine/GostopRandom.h"
#include "engine/House.h"

#include <boost/json/serialize.hpp>

#include <iostream>

using namespace Gostop;

namespace {

constexpr std::string_view kUsage = "usage: gostop-engine [--seed N]";

// A line that does not parse or names no known message is reported on standard error and emits
// nothing, so Serve still answers it with [].
void Deliver(House& house, std::string_view line) {
    const auto request = JsonDictionary::Parse(line);
    const auto msg = request ? ParseEnum<LOGIC_MSG>(request->GetString("msg")) : std::nullopt;
    if (!msg) {
        std::cerr << R"(gostop-engine: expected {"msg":"NAME","body":{...}} with the name of a message)" << '\n';
        return;
    }
    // House takes the body as JSON text, so the parsed value is written out again; a missing body
    // becomes an empty object.
    const std::string body = request->HasKey("body") ? boost::json::serialize(request->at("body")) : "{}";
    if (FamilyOf(*msg) == MessageFamily::Ans)
        house.Ans(*msg, body);
    else
        house.Req(*msg, body);
}

void Serve() {
    // Log lines go to standard error, leaving standard output to the answers alone.
    GostopLog::WriteMessage.Add([](const std::string& line) { std::cerr << line << '\n'; });
    House house;
    std::vector<std::string> emitted;
    // All three actions fill one list, which keeps the messages in the order they were raised.
    for (House::Action* action : {&house.NtfAction, &house.ResAction, &house.AskAction}) {
        action->Add([&](LOGIC_MSG msg, const std::string& body) {
            // The body goes in unquoted because it is JSON already; doubled braces are fmt's
            // escape for single ones.
            emitted.push_back(fmt::format(R"({{"msg":"{}","body":{}}})", msg, body));
        });
    }
    for (std::string line; std::getline(std::cin, line); emitted.clear()) {
        Deliver(house, line);
        // The flush matters: a client on a pipe may wait for this answer before it sends its next
        // line.
        std::cout << fmt::format("[{}]", fmt::join(emitted, ",")) << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::cout << kUsage << '\n';
        return 0;
    }
    if (!arguments.empty()) {
        const bool isSeed = arguments.size() == 2 && arguments[0] == "--seed";
        const auto seed = isSeed ? ParseNumber<std::uint64_t>(arguments[1]) : std::nullopt;
        if (!seed) {
            std::cerr << kUsage << '\n';
            return 2;
        }
        // Seeded before Serve creates the House, so no draw there can come ahead of the seed.
        GostopRandom::Instance().SetSeed(*seed);
    }
    Serve();
}
