/*
 * Copies the template's settings into plain strings on creation, then builds the label by wrapping
 * each value in its tags and formatting InputText with the results.
 */
#include "framework/util/TMPText_Tag.h"

#include <boost/algorithm/string/replace.hpp>
#include <fmt/args.h>

namespace Vosk::TMPExtention {

REGISTER_COMPONENT(TMPText_Tag);

void TMPText_Tag::OnCreate() {
    InputText = m_inputText.toStdString();
    // The order of the tags fixes the placeholder numbers: the first tag belongs to {0}.
    for (const QString& tag : m_tags)
        TagSetList.push_back({.Tag = tag.toStdString()});
}

std::string TMPText_Tag::MakeTagString() const {
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    for (const auto& [tag, value] : TagSetList)
        values.push_back(tag + value + MakeTagEnd(tag));
    // The template is checked only at run time, so a placeholder without a value or a stray brace
    // throws here.
    try {
        return fmt::vformat(InputText, values);
    } catch (const fmt::format_error&) {
        return "Error = " + InputText;
    }
}

std::string TMPText_Tag::MakeTagEnd(std::string_view tagStart) {
    return boost::replace_all_copy(std::string(tagStart), "<", "</");
}

} // namespace Vosk::TMPExtention
