// dibujos_lst.cpp - fuzz target of the entries of the drawings' list, the
// kind line first.  A simple entry (dibujos_lee_lista) read has its pieces'
// outlines in the contour file, and a refused one leaves the drawing empty
// and the contour file without keys.  A large entry (name line, then
// dibujos2_lee_lista) read turns into drawings whose pieces all have their
// outlines in the contour file; a refused one leaves the grid empty.  The build's plot
// fonts are on the drive, as on an installation.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "comptxt.h"
#include "dibujos.h"
#include "dibujos2.h"
#include "fz_gancho.h"
#include "interior.h"
#include "velkidx.h"
#include "velkspy.h"

namespace {

const char *const CONTORNOS = "/usr/VELK/FUZZ/CONTORNO";

bool tiene_clave(idx_fichero_t *f, const char *fichero)
{
    std::string clave = fichero;
    if (clave.size() >= 2 && clave[1] == ':') clave.erase(0, 2);
    char *c = idx_clave_rellena(f, clave.c_str());
    const bool r = idx_existe_clave(f, c);
    mem_free(c);
    return r;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    static bool carpeta = fz_escribe("usr/VELK/FUZZ/VACIO", datos, 0);
    // The labels are fitted with the plot fonts of the installation.
    static bool fuentes = (fz_copia_de_la_unidad("usr/VELK/PLANOS"), true);
    (void)fuentes;
    if (!carpeta) return 0;
    FILE *fichero = tmpfile();
    if (fichero == NULL) return 0;
    fwrite(datos, 1, tam, fichero);
    rewind(fichero);
    static idx_fichero_t *f;
    static dibujos_t *d;
    if (idx_existe_fichero(CONTORNOS)) idx_borra(CONTORNOS);
    idx_crea_fichero(CONTORNOS, 40);
    f = idx_abre(CONTORNOS, IDX_FICH_ESCRITURA, FALSO);
    if (f == NULL) abort();
    d = dibujos_crea();
    ctxt_t t;
    BOOL ok = FALSO, leida = FALSO;
    dibujos2_t *g = dibujos2_crea();
    bool grande_mal = false;
    const bool sin_fin = fz_lee([&] {
        uint16_t tipo = 0;
        if (ctxt_abre(&t, fichero, "DIBUJOS.LST") && ctxt_lee_ushort(&t, &tipo) && tipo == 1) {
            leida = CIERTO;
            ok = dibujos_lee_lista(d, f, &t);
        } else if (t.error.empty() && tipo == 2) {
            std::string nombre;
            if (!ctxt_lee_nombre(&t, &nombre)) return;
            BOOL vacio = FALSO;
            if (!dibujos2_lee_lista(g, f, &t, &vacio)) {
                grande_mal = t.error.empty() || g->dibu_comp != NULL || g->num_filas != 0;
                return;
            }
            array_t *nuevos = NULL;
            if (!vacio && dibujos2_parte(g, &nuevos, NULL, -1, nombre.c_str(), f, NULL) > 0) {
                for (uint32_t k = 0; k < arr_GetNumElementos(nuevos); k++) {
                    const dibujos_t *x = (const dibujos_t *)arr_GetPuntero(nuevos, k);
                    for (uint32_t i = 0; i < dibujos_devuelve_num_poligs(x); i++) {
                        const char *clave = dibujos_obtener_clave(x, i);
                        if (clave == NULL || !tiene_clave(f, clave)) grande_mal = true;
                    }
                }
                arr_DestruirPunteros(nuevos, dibujos_destruye_elemento);
            }
        }
    });
    dibujos2_destruye(&g);
    if (grande_mal) abort();
    if (!sin_fin) abort();   // the reader never ends the program
    if (!leida) {
    } else if (ok) {
        if (dibujos_devuelve_num_poligs(d) == 0) abort();
        for (uint32_t i = 0; i < dibujos_devuelve_num_poligs(d); i++) {
            const char *clave = dibujos_obtener_clave(d, i);
            if (clave == NULL || !tiene_clave(f, clave)) abort();
        }
    } else if (t.error.empty() || d->poligonos != NULL || f->num_bloques_ocupados != 0) {
        abort();
    }
    ctxt_cierra(&t);
    fclose(fichero);
    dibujos_destruye(&d);
    idx_abandona(f);
    f = NULL;
    return 0;
}
