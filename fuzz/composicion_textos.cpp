// composicion_textos.cpp - fuzz target of the composition's text readers:
// the input's first byte picks the reader (0 polygon,
// 1 zone list, 2 table data, 3 plot-file list,
// 4 contour label, 5 title block,
// 6 format array of FORMATFA.LSO, 7 interior grid), the rest is the file
// it reads.
// Every reader answers a damaged file with a read error and frees what it
// had read; what it accepts is freed here.
#include <cstdint>
#include <cstdio>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "datotabl.h"
#include "formato.h"
#include "fz_gancho.h"
#include "interior.h"
#include "multifpl.h"
#include "poliarray.h"
#include "polig.h"
#include "velkstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 1) return 0;
    FILE *f = tmpfile();
    if (f == NULL) return 0;
    fwrite(datos + 1, 1, tam - 1, f);
    rewind(f);
    ctxt_t t;
    if (ctxt_abre(&t, f, "FZ.TXT")) {
        switch (datos[0] % 8) {
        case 0: {
            array_t *p = NULL;
            char *nombre = NULL;
            if (polig_lee(&p, &nombre, &t)) {
                arr_Destruir(p);
                cad_libera(nombre);
            }
            break;
        }
        case 2: {
            array_t *a = NULL;
            if (dataarray_lee(&a, &t, CIERTO, 0)) dataarray_destruye(&a);
            break;
        }
        case 3: {
            multifpl_t *m = multifpl_crea();
            if (multifpl_lee(m, &t, CIERTO)) multifpl_lee(m, &t, FALSO);
            multifpl_destruye(&m);
            break;
        }
        case 4: {
            contorno_rotulo_t *c = contorno_crea();
            contorno_lee(c, &t);
            contorno_destruye(&c);
            break;
        }
        case 5: {
            caj_t *c = caj_crea(0, 0, NULL);
            caj_lee(c, &t);
            caj_destruye(&c);
            break;
        }
        case 6: {
            formarray_t *a = formarray_crea_falso();
            formarray_lee(a, &t);
            formarray_destruye(&a);
            break;
        }
        case 7: {
            interior_t *in = interior_crea(NULL);
            interior_lee(in, &t);
            interior_libera(&in);
            break;
        }
        default: {
            array_t *zonas = arr_Crear(0, elem_PUNTERO, 0);
            array_t *claves = arr_Crear(0, elem_CADENA, 0);
            char *etiqueta = NULL;
            if (poliarray_lee(zonas, claves, &etiqueta, &t) > 0) cad_libera(etiqueta);
            poliarray_destruye(&zonas);
            arr_Destruir(claves);
            break;
        }
        }
    }
    ctxt_cierra(&t);
    fclose(f);
    return 0;
}
