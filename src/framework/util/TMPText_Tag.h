// The text of a label with tags, kept in its template while the code supplies only the values:
//     TMPText_Tag { inputText: "{0}점으로 {1} 획득"; tags: ["<color=red>", "<b><size=120%>"] }
#pragma once

#include "host/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vosk::TMPExtention {

struct TagSet {
    // One or more opening tags.
    std::string Tag;
    std::string InputValue;
};

class TMPText_Tag : public Host::Component {
    Q_OBJECT
    SETTING(QString, inputText, {})
    SETTING(QStringList, tags, {})

public:
    std::string InputText;
    std::vector<TagSet> TagSetList;

    // InputText with each {n} replaced by the n-th value inside its tags, or "Error = " and InputText if that fails.
    std::string MakeTagString() const;

    static std::string MakeTagEnd(std::string_view tagStart);

protected:
    void OnCreate() override;
};

} // namespace Vosk::TMPExtention
