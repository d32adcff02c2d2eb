/*
 * Reports a mended cloud record as a trouble and stores the node's raw JSON in the data folder.
 */
#include "online/record/MendedNode.h"

#include "host/App.h"
#include "host/Text.h"
#include "host/store/DamagedFile.h"
#include "platform/Troubles.h"

namespace MendedNode {

void Keep(const Platform::DataSnapshot& node) {
    Platform::Troubles::Get().Tell(Platform::Trouble::CloudRecordMended);
    // Raw text, because the parsed record already holds substitutes for whatever could not be
    // read.
    Host::KeepDamagedCopy(Host::ToQString((Host::App::Instance().DataDir() / "cloud-record").string()),
                          QByteArray::fromStdString(node.GetRawJsonValue()));
}

} // namespace MendedNode
