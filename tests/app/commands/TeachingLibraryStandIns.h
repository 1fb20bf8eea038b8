// Java sources that stand in for the teaching library the exported Java
// runs on, and the small program that starts exported designs against them.
#pragma once

#include <QString>

#include <vector>

namespace javatest {

struct JavaSource
{
    QString path; // relative to the source root, e.g. "sum/ereignis/EBAnwendung.java"
    QString text;
};

// The library's classes as far as exported Java uses them, with the
// signatures, access and range checks of the real library, and constructors
// that need no display. Every method a component or a menu line is told to
// call is noted in pruefstand.Bearbeiter.
std::vector<JavaSource> teachingLibraryStandIns();

// "Start": java Start CLASS... constructs each class, as the pupil's program
// starts, and prints a block for every class that fails:
//   @@ CLASS
//   what went wrong (a stack trace, a method that silently overrides one of
//   the library's, a handler that the class does not declare)
// It exits with 1 when a block was printed.
JavaSource designStarter();

} // namespace javatest
