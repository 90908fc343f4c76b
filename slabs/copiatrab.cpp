// copiatrab.cpp - the working copy of a stored file changed in place.
#include "copiatrab.h"

#include "velkdir.h"
#include "velkio.h"

std::string copiatrab_ruta(const std::string &ruta)
{
    std::string t = ruta;
    if (!t.empty()) t.back() = '$';
    return t;
}

FILE *copiatrab_crea(FILE *origen, uint32_t longitud, const std::string &ruta)
{
    const std::string tmp = copiatrab_ruta(ruta);
    FILE *c = lc_fopen_sin_control(tmp.c_str(), "w+b");
    BOOL bien = c != NULL && origen != NULL && fseek(origen, 0, SEEK_SET) == 0;
    uint8_t b[8192];
    uint32_t hechos = 0;
    while (bien && hechos < longitud) {
        const size_t n = fread(b, 1, sizeof b, origen);
        // A read of 0 bytes before longitud is reached counts as a failure, so an origen shorter
        // than longitud gives NULL, not a short copy.
        bien = n > 0 && fwrite(b, 1, n, c) == n;
        hechos += (uint32_t)n;
    }
    // Flushed while the copy can still be dropped, so that bytes held in the stream's buffer fail
    // here.
    bien = bien && fflush(c) == 0;
    if (bien) return c;
    if (c != NULL) fclose(c);
    vdir_borra_fichero(tmp.c_str());
    return NULL;
}

BOOL copiatrab_cierra(FILE *copia, const std::string &ruta, BOOL fallo)
{
    const BOOL escrita = copia != NULL && fflush(copia) == 0;
    if (copia != NULL) fclose(copia);
    char origen[VELK_MAX_PATH], destino[VELK_MAX_PATH];
    // rename and remove belong to the C library, so both suite paths are first turned into system
    // paths.
    vdir_ruta_sistema(copiatrab_ruta(ruta).c_str(), origen);
    vdir_ruta_sistema(ruta.c_str(), destino);
    if (!fallo && escrita && rename(origen, destino) == 0) return CIERTO;
    remove(origen);
    return FALSO;
}
