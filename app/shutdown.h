#pragma once

#include <QUrl>

class MainWindow;

inline const QUrl kPublisherPage{QStringLiteral("https://www.quillmoor.example/")};

// Every close request of the main window: the publisher's page opens once in the user's
// browser, then the program ends. The request is never refused.
void shut_down(MainWindow& window);

// Routes the main window's close requests to shut_down.
void connect_shutdown(MainWindow& window);
