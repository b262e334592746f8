#pragma once

#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/web.h"

#include <QUrl>
#include <vector>

// For the life of a test, records message boxes, opened web addresses and ends of the program
// instead of showing, opening or ending anything.
class RecordingSeams {
public:
    RecordingSeams();

    std::vector<platform::MessageBoxRequest> message_boxes;
    std::vector<QUrl> opened_addresses;
    std::vector<platform::ExitStatus> ends;

private:
    platform::Seam<void(const platform::MessageBoxRequest&)>::Replacement message_box_;
    platform::Seam<void(const QUrl&)>::Replacement web_;
    platform::Seam<void(platform::ExitStatus)>::Replacement end_;
};
