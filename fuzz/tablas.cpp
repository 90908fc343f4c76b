// tablas.cpp - fuzz target of the reinforcement tables: the installed text
// files (tabf_lee_texto, tabfich.h) of every kind and the tables' records in
// the main job file (tabla_lee_*, tablas.h).  The input's first byte picks
// the reader and its kind (24: footings); the rest is the file.  The bar series are those
// of the installed materials of code 1.
#include <cstdint>
#include <cstdio>

#include "datmater.h"
#include "fz_gancho.h"
#include "tabfich.h"
#include "tablas.h"
#include "tabrec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static const serie_diametros_t *s = NULL;
    if (s == NULL) {
        fz_copia_de_la_unidad("usr/VELK/CONFIG");
        fz_copia_de_la_unidad("usr/VELK/BRALDEN");
        if (!fz_lee([] { dmater_lee_datmater(1, 1); })) std::abort();
        s = &DatMater.serie[0];
    }
    if (tam < 1) return 0;
    const int caso = datos[0] % 25;
    if (!fz_escribe("usr/VELK/FUZZ/TABLA.N01", datos + 1, tam - 1)) return 0;
    static FILE *f;
    f = NULL;
    fz_lee([caso] {
        f = fopen((fz_unidad_c() + "/usr/VELK/FUZZ/TABLA.N01").c_str(), "rb");
        if (f == NULL) return;
        struct texto_t {
            int clase;
            char tipo;
            int opciones;
        };
        static const texto_t textos[] = {
            {TABLA_PILARES, 0, 0},   {TABLA_PANTALLA, 'H', 0},       {TABLA_PANTALLA, 'V', TAB_ESCALERAS},
            {TABLA_LOSAS, 'I', 0},   {TABLA_LOSAS, 'S', TAB_CIMENTACION}, {TABLA_RETI, 'I', 0},
            {TABLA_ABACOS, 'S', 0},  {TABLA_UNIDIR, 'S', 0},         {TABLA_PUNZ, 0, 0},
            {TABLA_MONTAJE, 0, TAB_PORTAESTRIBOS}, {TABLA_VIGAS_INF, 'I', 0},
            {TABLA_VIGAS_SUP, 'S', TAB_MONTAJE | TAB_RECTA}, {TABLA_VIGAS_ESTR, 0, TAB_CIMENTACION},
            {TABLA_VIGAS_PIEL, 0, 0},
        };
        tabla_armado_t *t = NULL;
        const int n = (int)(sizeof textos / sizeof textos[0]);
        if (caso == 24) {   // footings: the bars-only diameter list
            BOOL corregida = FALSO;
            t = tabf_lee_texto(f, TABLA_MONTAJE, 0, TAB_ZAPATAS, s, 0, NULL, &corregida);
        } else if (caso < n) {
            BOOL corregida = FALSO;
            t = tabf_lee_texto(f, textos[caso].clase, textos[caso].tipo, textos[caso].opciones, s, 0, s, &corregida);
        } else {
            switch (caso - n) {
            case 0: t = tabla_lee_pilares(f, s, s); break;
            case 1: t = tabla_lee_pantalla(f, s, 'H', 1); break;
            case 2: t = tabla_lee_losas(f, s, 'S', 0); break;
            case 3: t = tabla_lee_reti(f, s, 'I', 0); break;
            case 4: t = tabla_lee_reti(f, s, 'S', 1); break;
            case 5: t = tabla_lee_abacos(f, s, 'S'); break;
            case 6: t = tabla_lee_diametros(f, s); break;
            case 7: t = tabla_lee_montaje(f, s, s, CIERTO, FALSO); break;
            case 8: t = tabla_lee_vigas(f, s, 'S', 1, 1, CIERTO); break;
            default: t = tabla_lee_estribos_vigas(f, s, FALSO); break;
            }
        }
        if (t != NULL) tab_libera(t);
        fclose(f);
        f = NULL;
    }, [] {
        if (f != NULL) fclose(f);
        f = NULL;
    });
    return 0;
}
