/*
 * Judges a name in two independent steps: IsSupportedNickname looks at form and font without
 * needing an instance, while IsSwearWord searches the list given to the constructor. A caller
 * needs both, as neither covers the other.
 */
#include "Game/Settings/player/NicknameRules.h"

#include "framework/log/Debug.h"
#include "host/Assets.h"
#include "host/Text.h"

#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>

namespace {

// The game's font lists every syllable, but leaves the rare ones blank.
bool HasGlyph(const QRawFont& font, QChar letter) {
    // An empty outline counts as a missing glyph.
    return font.supportsCharacter(letter) && !font.pathForGlyph(font.glyphIndexesForString(letter).front()).isEmpty();
}

} // namespace

NicknameRules::NicknameRules(const std::optional<std::string>& wordList) {
    if (!wordList)
        return;
    // Created even when the text holds no words: an empty list refuses nothing, whereas a missing
    // one refuses every name.
    m_swearWords.emplace();
    // An empty entry would be found in every name.
    for (const QString& word : Host::ToQString(*wordList).split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts))
        m_swearWords->push_back(word.toStdString());
}

NicknameRules NicknameRules::Shipped() {
    return NicknameRules(Host::Assets::ReadText("nickname_ignore_list.txt"));
}

bool NicknameRules::IsSupportedNickname(std::string_view nickname, const QFont& font) {
    // Anchored, or "ab!" would pass on the strength of its "ab". The lower bound of one refuses an
    // empty name, which the glyph check lets through.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QString("[0-9a-zA-Z가-힣]{1,%1}").arg(kMaxLength)));
    const QString name = Host::ToQString(nickname);
    const QRawFont glyphs = QRawFont::fromFont(font);
    return std::ranges::all_of(name, [&](QChar letter) { return HasGlyph(glyphs, letter); }) &&
           pattern.match(name).hasMatch();
}

bool NicknameRules::IsSwearWord(std::string_view nickname) const {
    if (!m_swearWords) {
        Debug::LogError("swear words empty");
        return true;
    }
    // A listed word counts anywhere in the name: "abc" also refuses "xabc1".
    return std::ranges::any_of(*m_swearWords,
                               [&](const std::string& word) { return nickname.find(word) != std::string_view::npos; });
}
