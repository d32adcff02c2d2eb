// An arranged deal: the floor, both hands and the draw pile, card by card.
#pragma once

#include "engine/Json.h"

#include <string>
#include <vector>

class TanData {
public:
    explicit TanData(const Gostop::JsonDictionary& record) { Parse(record); }

    std::string Name;

    void Parse(const Gostop::JsonDictionary& record);

    // The 50 cards in the order in which the engine deals them. Throws when a card is missing or unknown.
    Gostop::JsonList ToJsonCardList() const;

    const Gostop::JsonDictionary& GetJsonDictionary() const { return m_originData; }
    std::string ToString() const { return m_originData.ToString(); }

private:
    Gostop::JsonDictionary m_originData;
};

// The deal that a developer has picked for every game.
struct Tan {
    int SelectTanIndex = -1; // none
    std::vector<TanData> TanList;
};
