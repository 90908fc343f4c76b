// lsttrab.cpp - exclusive work files of the listings (see lsttrab.h).
#include "lsttrab.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "dlginfo.h"
#include "obrapath.h"
#include "plat_unidad.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

// Names an empty work file from the process number and a counter, claims the name with an
// exclusive open and goes on to the next number while names are taken, for at most 64 tries. The
// path handed back is what lsttrab_borra later needs to delete the file and free the string.
#define LSTTRAB_CATALOGO "/usr/VELK/BRALDEN/INFO_LIS"

static unsigned s_contador;   // names tried by this run

char *lsttrab_crea(const char *obra, const char *prefijo)
{
    const unsigned proceso = (unsigned)getpid();
    for (int intento = 0; intento < 64; intento++) {
        char nombre[16];
        // With process 1000 and counter 0 the number is 16000, so prefix LI gives LI003E80.TMP.
        // Neighbouring processes start 16 apart and can meet, which O_EXCL below settles.
        const unsigned n = (proceso * 16u + s_contador++) & 0xFFFFFFu;
        snprintf(nombre, sizeof nombre, "%.2s%06X.TMP", prefijo, n);
        char *ruta = obra != NULL ? opath_fichero_tmp(obra, nombre)
                                  : cad_duplica((std::string("\\usr\\VELK\\TEMPORAL\\") + nombre).c_str());
        char sistema[1024];
        if (ruta == NULL || plat_ruta_sistema(ruta, sistema, sizeof sistema) != 0) {
            cad_libera(ruta);
            break;
        }
        int fd = ::open(sistema, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == ENOENT && vdir_crea_ruta(ruta, FALSO))   // the folder made once
            fd = ::open(sistema, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return ruta;
        }
        cad_libera(ruta);
        if (errno != EEXIST) break;
    }
    di_DlogError(msg_texto(LSTTRAB_CATALOGO, 110), 0, obra != NULL ? obra : "");
    return NULL;
}

void lsttrab_borra(char *fichero)
{
    if (fichero == NULL) return;
    vdir_borra_fichero(fichero);
    cad_libera(fichero);
}
