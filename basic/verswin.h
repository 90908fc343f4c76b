// verswin.h - the kind of Windows the program runs on.
//
// The kind decides which services of the system a module may use; the
// free-space query of the tracked files uses the large-disk call for kinds
// 1 and 3.  Kinds:
//   0  Windows 9x family, build number (low 16 bits) up to 1000
//   1  Windows 9x family, a higher build number
//   2  NT family, major version 3 (or lower)
//   3  NT family, major version 4 (and every later version)
// The system answers with a fixed version (see plat_discos.h): kind 3.
#pragma once

#define SIS_WIN95 0              // 9x family, early builds
#define SIS_WIN95_OSR2 1         // 9x family, later builds: large-disk call available
#define SIS_WINNT3 2
#define SIS_WINNT4 3             // large-disk call available

// --- Windows kind ---
// The kind of the running system; the Win32s platform is an internal error
// (kind 0 after it).
int sis_version_windows(void);
