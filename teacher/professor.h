// "capacitores --professor …": the teacher's window, or its work done from
// the command line (the class as a spreadsheet, the key of a série) without
// a screen. Returns the program's exit status.
#pragma once

namespace Capacitores::Teacher {

int professorMain(int argc, char *argv[]);

} // namespace Capacitores::Teacher
