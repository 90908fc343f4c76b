// fz_gancho.h - what every fuzz target of the readers shares: a drive of
// its own, the bytes put in a file of it, and the read run so that a
// refusal comes back to the target.
//
// A reader of the suite answers a damaged file as the suite always did: a
// report, then the end of the program with exit code 4 (error_salir, or the
// tracked-file layer's end).  A fuzz target runs millions of reads in one
// process, so fz_lee registers the end hook of veassert.h, which throws
// fz_fin_t back into fz_lee instead: the read is refused and the target goes
// on with the next input.  Nothing else changes for the fuzz targets, and
// no program registers the hook.
//
// After a refused read fz_lee puts the process back as a new one would find
// it, as far as the read's leftovers go: the report guard is cleared, the
// indexed files left open are closed unsaved and the other tracked streams
// the read opened are closed, and the blocks it allocated
// and never freed are kept out of the leak check (a refused read ends the
// program, which frees them all; a leak of an accepted read is a fault and
// is reported).  A crash counts only when it comes again in a plain run of
// its input alone (`fuzz_<target> crash-file`): module state a refused read
// left behind is not the reader's fault.
//
// The drive: a fresh folder under the system's temporary folder (VELK_RAIZ),
// every VELK_* setting and run switch cleared, VELKTEST set (reports end the
// read at once, no box), the catalogs the build compiled copied into its
// BRALDEN folder and its error log sent to /dev/null; removed at exit.
// FZ_INFORMA set: every read says on stderr whether it was accepted (to
// see what the seeds reach: fuzz_NAME fuzz/corpus/NAME/*).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Thrown by the end hook; carries the exit code.
struct fz_fin_t {
    int codigo;
};

// Prepares the drive once (any call after the first does nothing).
void fz_inicia(void);
// The Linux folder of drive C of the target's drive.
std::string fz_unidad_c(void);
// Copies the build's drive folder `carpeta` (a path under its drive C, as
// "usr/VELK/Q8W") into the target's drive, recursively.
void fz_copia_de_la_unidad(const char *carpeta);
// Makes the suite's folder usr/VELK/FUZZ of the drive the working folder,
// as the readers of files of the working folder need; true when it is.
bool fz_entra_carpeta_fuzz(void);
// Writes the bytes into the file of the suite's path `ruta` (under drive C,
// '/' separated, folders made); CIERTO on success.
bool fz_escribe(const char *ruta, const uint8_t *datos, size_t tam);

// Runs the read; true when it ended by itself, false when the reader ended
// the program (refused the file).  `lectura` is any callable.  After a
// refusal, `limpieza` (when given) first gives back what a module keeps of
// the refused read (a record it registered, a level it holds), as the exit
// handlers of a program would; a refusal inside it is ignored.
template <typename F> bool fz_lee(F &&lectura);
template <typename F, typename L> bool fz_lee(F &&lectura, L &&limpieza);

// ---- the pieces fz_lee is made of
void fz_antes_de_leer(void);
void fz_desmarca(void);   // clears the report guard the end left set
void fz_tras_leer(bool rechazada);

template <typename F, typename L> bool fz_lee(F &&lectura, L &&limpieza)
{
    fz_antes_de_leer();
    try {
        lectura();
    } catch (const fz_fin_t &) {
        fz_desmarca();
        try {
            limpieza();
        } catch (const fz_fin_t &) {
        }
        fz_tras_leer(true);
        return false;
    }
    fz_tras_leer(false);
    return true;
}

template <typename F> bool fz_lee(F &&lectura)
{
    return fz_lee(static_cast<F &&>(lectura), [] {});
}
