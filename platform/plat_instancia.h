// plat_instancia.h - one running instance per program on the suite's drive.
//
// A program of the suite runs once: a second start of it hands over to the
// first (whose main window comes to the front, restored when it was
// minimised) and ends without touching any file.  The programs are told
// apart by their window class name (the upper-cased base name of the
// program), and the instances that exclude each other are every process
// that works on the same suite drive.
//
// The claim.  Each program has a lock file, \usr\VELK\INSTANC\<CLASE>.LCK on
// the current drive.  The first instance holds an open-file-description
// write lock on its byte 0 for as long as it lives; the lock goes with the
// process, so a killed instance never leaves a stale claim.  Finding that no
// other instance runs and claiming the program is that one lock call, so two
// starts at the same moment can never both run.
//
// The hand-over.  Beside the lock file the first instance keeps a FIFO,
// <CLASE>.PET, open for reading.  A second start writes one byte 'A' into
// it (a FIFO holds no data on disk: nothing is written to a file) and ends.
// The first instance's message reads look at the FIFO each time they look
// for input (plat_instancia_atiende, called by plat_ventana.cpp) and, for a
// request, restore and activate its top-level window of the class (its
// last active pop-up, so that an open modal dialog stays in front); a
// request that comes before that window exists is served once it does.  While a
// FIFO is being listened to, a blocking read in real time wakes at least
// every PLAT_INSTANCIA_VIGILA_MS to look, and so waits for a second start
// when nothing else can come.  In virtual time (the clock of headless
// programs) the FIFO keeps no read waiting: it is looked at whenever the
// read looks for input, and a read that nothing else can reach ends as a
// hang all the same (plat_ventana.h); its reads never block.  A second
// start that finds the lock held before the first has opened its FIFO
// retries the FIFO for up to PLAT_INSTANCIA_ESPERA_MS.
//
//      <drive>/usr/VELK/INSTANC/
//          TRABEX.LCK   byte 0 locked (F_OFD_SETLK, F_WRLCK) by the first
//          TRABEX.PET   FIFO: 'A' = activate your window
//
// Class names become file names: only letters, digits, '_' and '-' are
// kept (others turn into '_'), upper-cased, at most PLAT_INSTANCIA_MAX_CLASE
// characters, so no name can reach outside the folder.
//
// One claim a process (the program's own).  Single-threaded.
#pragma once

#include "plat_base.h"

#define PLAT_INSTANCIA_MAX_CLASE 64      // characters of a class name kept in a file name
#define PLAT_INSTANCIA_VIGILA_MS 200     // longest real-time sleep while listening
#define PLAT_INSTANCIA_ESPERA_MS 2000    // a second start waits this long for the FIFO

enum {                                   // plat_instancia_toma
    PLAT_INSTANCIA_ERROR = -1,           // no claim could be made (no folder, no locks): run alone
    PLAT_INSTANCIA_OTRA = 0,             // another instance runs and was asked to come forward
    PLAT_INSTANCIA_PRIMERA = 1           // this process holds the program now
};

// ---- The claim ----
// Takes the program `clase` for this process, or asks the instance that
// holds it to activate its window.  A second call with the class already
// held by this process answers PLAT_INSTANCIA_PRIMERA again.
int plat_instancia_toma(const char *clase);
// Gives the claim up (the FIFO is removed; the lock file stays, empty).
void plat_instancia_suelta(void);
// Whether this process holds a claim.
BOOL plat_instancia_tiene(void);
// Linux path of the lock file of a class into dest; 0, or -1 when it does
// not fit or the name is empty.
int plat_instancia_ruta(const char *clase, char *dest, size_t tam);

// ---- The hand-over, for the message reads ----
// Looks (without waiting) for requests to come forward; restores and
// activates the top-level window of the class.  CIERTO when it did.  Costs nothing when no claim is held.
BOOL plat_instancia_atiende(void);
// Whether a FIFO is being listened to (the reads then wake to look).
BOOL plat_instancia_escucha(void);
// Requests received since the claim was taken; for tests.
int plat_instancia_num_peticiones(void);
