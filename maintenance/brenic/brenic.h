// brenic.h - BRENIC, the patch client.
//
// It runs only as the copy FENDRO places at c:\temp\BRENIC.exe, beside its
// catalog c:\temp\BRENIC.t01 .. .t08.  One run: the opening question, the
// index of the patch server, the chain of patches that applies to the
// installed version, the question with the version it leads to, then every
// patch of the chain downloaded and verified before the first one runs, and
// the patches run in order, each checked by its exit code and by the
// version it leaves installed.
//
// Settings (environment of the installation):
//   VELK_PARCHES_URL     the patch server, "http://host[:port]" or
//                        "https://..."; the requests go to its "/patches/"
//                        ("/patches/prueba/" with ENPRUEBA).  No default:
//                        without it the client says so and ends with -1.
//   VELK_PARCHES_CLAVE   the trusted public key, a PEM file (suite path);
//                        \usr\VELK\modem\parches.pem by default.
//   VELK_PARCHES_MAX     the largest file accepted, in bytes; 256 MiB by
//                        default.
//
// Exit codes: 0 after a normal end (no patch, "No" to the update, or the
// whole chain applied); -1 after any refusal or failure; 4 when a patch
// that ran cannot be deleted.
//
// Credentials asked after a 401 or 407 (a dialog of its own with a masked
// password item) are kept in memory for the run, handed to the requests
// alone, and never written to the progress window, the step trace, the
// error list or a file.
//
// Departures:
//   - the installed version is read with ver_version_programa: the short
//     form's check against the build's major version would stop the client
//     on an installation of another major version, which it must serve;
//   - the download went to c:\temp\<name> as the server named it, was read
//     until a read shorter than 4096 bytes, and ran unchecked whatever its
//     end; here each file is read whole (its length checked, a size bound
//     kept), verified against the trusted key, and only its verified
//     program bytes written, into a private folder made afresh under
//     c:\temp\, as the file that runs;
//   - a patch's exit code and the version it leaves were not examined; a
//     code other than 0, or a version other than the patch's target, stops
//     the chain (messages 13 and 14, exit -1) and the patches after it are
//     deleted unrun;
//   - the system's password dialog is a dialog of the client's own;
//   - the Internet session's step names of the trace are the steps of this
//     client's request.
#pragma once

#include "plat_base.h"

#define BRENC_EXE "c:\\temp\\BRENIC.exe"
#define BRENC_TEMP "c:\\temp\\"
#define BRENC_CATALOGO "c:\\temp\\BRENIC"
#define BRENC_CLAVE_DEFECTO "\\usr\\VELK\\modem\\parches.pem"
#define BRENC_MAX_DEFECTO (256ull << 20)

// The whole program; its exit code.
int brenic_principal(int argc, char **argv);
