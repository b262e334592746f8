#pragma once

#include <QUrl>

class Heartsum;

inline const QUrl kPublisherPage{QStringLiteral("https://www.quillmoor.example/")};

// Every close request of the main window: the publisher's page opens once in the user's
// browser, then the program ends. The request is never refused.
void Form_QueryUnload(Heartsum& window);

// Routes the main window's close requests to Form_QueryUnload.
void connect_shutdown(Heartsum& window);
