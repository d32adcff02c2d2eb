#include "online/record/MendedNode.h"

#include "framework/log/Debug.h"
#include "host/App.h"
#include "host/Text.h"
#include "host/store/WholeFile.h"
#include "platform/Troubles.h"

#include <QFile>

namespace MendedNode {

void Keep(const Platform::DataSnapshot& node) {
    Platform::Troubles::Get().Tell(Platform::Trouble::CloudRecordMended);
    const QString base = Host::ToQString((Host::App::Instance().DataDir() / "cloud-record.damaged").string());
    const QByteArray bytes = QByteArray::fromStdString(node.GetRawJsonValue());
    QString path = base;
    QString last;
    for (int number = 2; QFile::exists(path); ++number)
        last = std::exchange(path, base + QString::number(number));
    if (QFile file(last); !last.isEmpty() && file.open(QFile::ReadOnly) && file.readAll() == bytes)
        return;
    if (const std::optional<QString> failure = Host::ReplaceFile(path, bytes))
        Debug::LogWarn("The cloud's record as it was cannot be kept as {0}: {1}", path.toStdString(),
                       failure->toStdString());
    else
        Debug::LogWarn("The cloud's record as it was is kept as {}", path.toStdString());
}

} // namespace MendedNode
