#pragma once
// The program's look and window rules, and Qt's Dutch, set up once the
// QApplication stands: the program and its widget tests run the same.
class QApplication;

namespace zarvel::qt {

// Returns false when Qt's Dutch translation is not installed; the boxes
// then read in English.
bool setUpProgram(QApplication& app);

} // namespace zarvel::qt
