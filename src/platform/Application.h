// The toolkit, set up for this program.
#pragma once

#include <QApplication>
#include <QTranslator>

namespace outragix {

class Application : public QApplication {
public:
    Application();

private:
    bool notify(QObject* receiver, QEvent* event) override;

    QTranslator french_;
};

// Ends the program, whatever windows exist and without asking any of them.
void End();

} // namespace outragix
