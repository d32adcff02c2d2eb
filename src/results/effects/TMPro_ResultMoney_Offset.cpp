/*
 * Splits a tagged amount into one label per character, each with its own size and lift, and can
 * join them back into plain text.
 */
#include "results/effects/TMPro_ResultMoney_Offset.h"

#include "host/Text.h"
#include "host/scene/Templates.h"

#include <QRegularExpression>

REGISTER_COMPONENT(TMPro_ResultMoney_Offset);

void TMPro_ResultMoney_Offset::SetText(std::string_view tagged) {
    // The tags stand before the single symbol, so a whole tag is matched before its "<" could
    // count as a character.
    static const QRegularExpression tokens(R"(<size=(?<percent>\d+)%>|</size>|(?<symbol>.))");
    for (const Host::Label& old : std::exchange(m_characters, {}))
        Host::Destroy(old);
    double share = 1;
    for (const QRegularExpressionMatch& token : tokens.globalMatch(Host::ToQString(tagged))) {
        if (token.hasCaptured("symbol"))
            Append(token.captured().front(), share);
        else
            share = token.hasCaptured("percent") ? token.captured("percent").toDouble() / 100 : 1;
    }
}

std::string TMPro_ResultMoney_Offset::Text() const {
    std::string text;
    for (const Host::Label& character : m_characters)
        text += character.Text();
    return text;
}

void TMPro_ResultMoney_Offset::Append(QChar symbol, double share) {
    // Only letters are lifted; digits, commas and signs get 0 and stay on the line.
    const QVariantMap look{{"text", QString(symbol)}, {"share", share}, {"lift", symbol.isLetter() ? m_offset : 0}};
    m_characters.emplace_back(Host::Instantiate(*m_character, m_line, look));
}
