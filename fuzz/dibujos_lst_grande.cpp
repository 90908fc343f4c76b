// dibujos_lst_grande.cpp - fuzz target of a large entry of the drawings'
// list (kind line 2, name line, the grid) and of its cut to a list of three
// sheet sizes.  A refused entry names its line and leaves the grid empty; a
// read one is cut into drawings each of whose pieces has its outline in the
// contour file and whose grid keeps its rules (as many names, counts and
// keys as cells).  The
// build's plot fonts are on the drive, as on an installation.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "comptxt.h"
#include "dibujos.h"
#include "dibujos2.h"
#include "formato.h"
#include "fz_gancho.h"
#include "interior.h"
#include "polidibu.h"
#include "velkidx.h"
#include "velkspy.h"

namespace {

const char *const CONTORNOS = "/usr/VELK/FUZZ/CONTGRAN";

bool tiene_clave(idx_fichero_t *f, const char *fichero)
{
    std::string clave = fichero;
    if (clave.size() >= 2 && clave[1] == ':') clave.erase(0, 2);
    if (clave.size() > f->tamClave) return false;
    char *c = idx_clave_rellena(f, clave.c_str());
    const bool r = idx_existe_clave(f, c);
    mem_free(c);
    return r;
}

formarray_t *formatos_de_prueba()
{
    formarray_t *a = formarray_crea_falso();
    a->margenIzq = a->margenDer = a->margenSup = a->margenInf = 0;
    formarray_anyade_formato(a, formato_crea("G", 400, 400));
    formarray_anyade_formato(a, formato_crea("M", 300, 300));
    formarray_anyade_formato(a, formato_crea("P", 250, 250));
    return a;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    static bool carpeta = fz_escribe("usr/VELK/FUZZ/VACIO", datos, 0);
    static bool fuentes = (fz_copia_de_la_unidad("usr/VELK/PLANOS"), true);
    (void)fuentes;
    if (!carpeta) return 0;
    static formarray_t *formatos = formatos_de_prueba();
    FILE *fichero = tmpfile();
    if (fichero == NULL) return 0;
    fwrite(datos, 1, tam, fichero);
    rewind(fichero);
    if (idx_existe_fichero(CONTORNOS)) idx_borra(CONTORNOS);
    idx_crea_fichero(CONTORNOS, 40);
    static idx_fichero_t *f;
    f = idx_abre(CONTORNOS, IDX_FICH_ESCRITURA, FALSO);
    if (f == NULL) abort();
    ctxt_t t;
    dibujos2_t *g = dibujos2_crea();
    bool mal = false;
    const bool sin_fin = fz_lee([&] {
        uint16_t tipo = 0;
        std::string nombre;
        if (!ctxt_abre(&t, fichero, "DIBUJOS.LST") || !ctxt_lee_ushort(&t, &tipo) || tipo != 2 ||
            !ctxt_lee_nombre(&t, &nombre))
            return;
        BOOL vacio = FALSO;
        if (!dibujos2_lee_lista(g, f, &t, &vacio)) {
            mal = t.error.empty() || g->dibu_comp != NULL || g->num_filas != 0;
            return;
        }
        if (vacio) return;
        array_t *nuevos = NULL;
        const uint32_t n = dibujos2_parte(g, &nuevos, NULL, 2, nombre.c_str(), f, formatos);
        if ((n == 0) != (nuevos == NULL)) mal = true;
        for (uint32_t k = 0; k < n; k++) {
            const dibujos_t *x = (const dibujos_t *)arr_GetPuntero(nuevos, k);
            for (uint32_t i = 0; i < dibujos_devuelve_num_poligs(x); i++) {
                const char *clave = dibujos_obtener_clave(x, i);
                if (clave == NULL || !tiene_clave(f, clave)) mal = true;
            }
            // the block's grid keeps its own rules
            const interior_t *in = dibujos_poligono(x, 0)->interior;
            if (!interior_comprueba(in, in->num_filas, in->num_columnas)) mal = true;
        }
        if (nuevos != NULL) arr_DestruirPunteros(nuevos, dibujos_destruye_elemento);
    });
    dibujos2_destruye(&g);
    if (mal) abort();
    if (!sin_fin) abort();   // the reader never ends the program
    ctxt_cierra(&t);
    fclose(fichero);
    idx_abandona(f);
    f = NULL;
    return 0;
}
