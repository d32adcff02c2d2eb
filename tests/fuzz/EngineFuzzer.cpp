// Feeds the engine legal moves, damaged moves and raw text. It must never throw or lose a card, must always accept the
// next legal move, and a message that it does not act on must change nothing.
#include "engine/RandomPlay.h"

#include <boost/json/serialize.hpp>
#include <fuzzer/FuzzedDataProvider.h>

using namespace Gostop;
using namespace Gostop::Testing;

namespace {

constexpr int kMaxMessages = 150;
constexpr std::size_t kMaxText = 200;

// Nothing here catches the exception, so it ends the run and the fuzzer records the input that led
// to it.
void Require(bool holds, std::string_view what, const Message& sent) {
    if (!holds)
        throw std::logic_error(fmt::format("{} after {} {}", what, sent.Id, sent.Text));
}

// Plays one game from one fuzzer input. Every choice, including those of the player, is drawn from
// that input, so the same bytes replay the same game.
class Session {
public:
    Session(const std::uint8_t* data, std::size_t size) : m_input(data, size) {}

    void Run() {
        for (int sent = 0; sent < kMaxMessages && m_input.remaining_bytes() > 0; ++sent) {
            const Message legal = m_player.NextMove();
            // Values 1 to 5 send something doubtful and the other 11 of 16 send the legal move. An
            // exhausted input yields 0, which is legal too.
            switch (Pick(16)) {
            case 1: SendDoubtful({AnyId(), m_input.ConsumeRandomLengthString(kMaxText)}); break;
            case 2: SendDoubtful({legal.Id, m_input.ConsumeRandomLengthString(kMaxText)}); break;
            case 3: SendDoubtful({AnyId(), legal.Text}); break;
            case 4:
            case 5: SendDoubtful(Damaged(legal)); break;
            default: Require(Send(legal), "a legal move was refused", legal);
            }
        }
    }

private:
    std::size_t Pick(std::size_t count) { return m_input.ConsumeIntegralInRange<std::size_t>(0, count - 1); }
    // The cast is unchecked, so the id need not be one that the engine handles.
    LOGIC_MSG AnyId() { return LOGIC_MSG(m_input.ConsumeIntegralInRange(-1, 70)); }

    boost::json::value AnyValue() {
        switch (Pick(8)) {
        case 0: return m_input.ConsumeIntegral<std::int64_t>();
        case 1: return m_input.ConsumeIntegral<std::int8_t>();
        case 2: return m_input.ConsumeBool() ? INT64_MAX : INT64_MIN;
        case 3: return m_input.ConsumeFloatingPoint<double>();
        case 4: return boost::json::string(EnumName(CARD_INDEX(m_input.ConsumeIntegral<std::int8_t>())));
        case 5: return boost::json::string(m_input.ConsumeRandomLengthString(kMaxText));
        case 6: return boost::json::array();
        default: return nullptr;
        }
    }

    // Replaces or removes one value somewhere in the tree.
    void Damage(boost::json::value& value) {
        // A filled object is never replaced itself: it loses a member or passes the damage down. A
        // filled array is replaced as a whole one time in eight, and empty containers and plain
        // values are always replaced.
        if (auto* object = value.if_object(); object && !object->empty()) {
            const auto member = object->begin() + Pick(object->size());
            if (Pick(8) == 1)
                object->erase(member);
            else
                Damage(member->value());
        } else if (auto* array = value.if_array(); array && !array->empty() && Pick(8) != 1) {
            Damage(array->at(Pick(array->size())));
        } else {
            value = AnyValue();
        }
    }

    Message Damaged(const Message& message) {
        boost::json::value body = message.Body();
        // Damages at least once. ConsumeBool gives false when the input runs out, so the loop
        // ends.
        do
            Damage(body);
        while (m_input.ConsumeBool());
        return {message.Id, boost::json::serialize(body)};
    }

    // True when the engine acted on the message.
    bool Send(const Message& message) {
        const Messages emitted = m_table.Send(message);
        // The player is not connected to the table, so it has to hear every answer, even to a
        // doubtful message, for its next move to be legal.
        m_player.Hear(emitted);
        const std::string misplaced = FindMisplacedCard();
        Require(misplaced.empty(), misplaced, message);
        // Silence and a closing refusal both count as not acted on.
        return !emitted.empty() && !RandomPlayer::IsRefusal(emitted.back());
    }

    void SendDoubtful(const Message& message) {
        const std::string before = m_table.State();
        // An arranged deal without cards answers false too, but it does draw the mission again.
        if (!Send(message) && message.Id != LOGIC_MSG::REQ_CARD_TAN)
            Require(m_table.State() == before, "a refused message changed the game", message);
    }

    // Must stay the first member: the table's initialiser already reads from it, and members are
    // initialised in the order of declaration.
    FuzzedDataProvider m_input;
    EngineTable m_table{m_input.ConsumeIntegral<std::uint16_t>()};
    // The lambda holds this, so a Session must stay where it was built.
    RandomPlayer m_player{[this](std::size_t count) { return Pick(count); }};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Session(data, size).Run();
    return 0;
}
