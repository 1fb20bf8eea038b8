#pragma once
// Symbol export of the Vantrel shared library.
#include <QtGlobal>

#if defined(VANTREL_LIBRARY)
#define VANTREL_EXPORT Q_DECL_EXPORT
#else
#define VANTREL_EXPORT Q_DECL_IMPORT
#endif
