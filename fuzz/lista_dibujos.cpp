// lista_dibujos.cpp - fuzz target of the composition list read into
// distributions and families (superfam_lee, after the job name line), with
// two peripherals: the reader never ends the program; a list read has a
// drawing in every family kept and the drawings counted; a refused one
// leaves no distribution and no contour file.  The build's plot fonts are
// on the drive, as on an installation.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formato.h"
#include "fz_gancho.h"
#include "superfam.h"
#include "tablaray.h"
#include "velkidx.h"

namespace {

const char *const DIRECTORIO = "/usr/VELK/FUZZ";
const char *const CONTORNOS = "/usr/VELK/FUZZ/CONTORNO";

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    static bool carpeta = fz_escribe("usr/VELK/FUZZ/VACIO", datos, 0);
    static bool fuentes = (fz_copia_de_la_unidad("usr/VELK/PLANOS"), true);
    (void)fuentes;
    if (!carpeta) return 0;
    FILE *fichero = tmpfile();
    if (fichero == NULL) return 0;
    fwrite(datos, 1, tam, fichero);
    rewind(fichero);
    static formarray_t *formatos = formarray_crea_falso();
    const superfam_perifericos_t perifericos = {formatos, formatos};
    tablarray_t *tablas = tablarray_crea();
    superfamilia_t *s = superfam_crea();
    BOOL ok = FALSO, cancelado = FALSO;
    std::string error;
    const bool sin_fin = fz_lee([&] {
        ok = superfam_lee(s, DIRECTORIO, "CONTORNO", NULL, &cancelado, FALSO, perifericos, tablas, fichero, &error);
    });
    if (!sin_fin) abort();   // the reader never ends the program
    if (ok) {
        uint32_t n = 0;
        for (const famiarray_t *a : s->famiarrays)
            for (const familia_t *f : a != NULL ? a->familias : std::vector<familia_t *>())
                if (f != NULL) {
                    if (f->dibujos.empty()) abort();
                    n += (uint32_t)f->dibujos.size();
                }
        if (n == 0 || n > s->num_total_dibujos) abort();
        if (!idx_existe_fichero(CONTORNOS)) abort();
    } else if (!s->famiarrays.empty() || s->num_total_dibujos != 0 || idx_existe_fichero(CONTORNOS)) {
        abort();
    }
    superfam_libera_famiarrays(s, CIERTO);
    superfam_destruye(&s);
    tablarray_libera(&tablas);
    fclose(fichero);
    return 0;
}
