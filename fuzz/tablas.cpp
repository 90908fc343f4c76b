// tablas.cpp - fuzz target of the reinforcement tables: the installed text
// files (tabf_lee_texto, tabfich.h) of every kind and the tables' records in
// the main job file (tabla_lee_*, tablas.h).  The input's first byte picks
// the reader and its kind (24: footings); the rest is the file.  The bar series are those
// of the installed materials of code 1.  A table read is used as the
// program uses it (the check of its entries' diameters; a job's record
// matched against the slot's diameters), written with its writer, read
// back and written again: both writes must be the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "datmater.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "tabfich.h"
#include "tablas.h"
#include "tabrec.h"

#define ENTRADA "usr/VELK/FUZZ/TABLA.N01"
#define SALIDA "usr/VELK/FUZZ/TABLA.N02"
#define SALIDA2 "usr/VELK/FUZZ/TABLA.N03"

namespace {

struct texto_t {
    int clase;
    char tipo;
    int opciones;
};
const texto_t TEXTOS[] = {
    {TABLA_PILARES, 0, 0},   {TABLA_PANTALLA, 'H', 0},       {TABLA_PANTALLA, 'V', TAB_ESCALERAS},
    {TABLA_LOSAS, 'I', 0},   {TABLA_LOSAS, 'S', TAB_CIMENTACION}, {TABLA_RETI, 'I', 0},
    {TABLA_ABACOS, 'S', 0},  {TABLA_UNIDIR, 'S', 0},         {TABLA_PUNZ, 0, 0},
    {TABLA_MONTAJE, 0, TAB_PORTAESTRIBOS}, {TABLA_VIGAS_INF, 'I', 0},
    {TABLA_VIGAS_SUP, 'S', TAB_MONTAJE | TAB_RECTA}, {TABLA_VIGAS_ESTR, 0, TAB_CIMENTACION},
    {TABLA_VIGAS_PIEL, 0, 0},
};
const int NUM_TEXTOS = (int)(sizeof TEXTOS / sizeof TEXTOS[0]);

const serie_diametros_t *s_serie = NULL;
int s_caso;
FILE *s_f = NULL, *s_s = NULL;
tabla_armado_t *s_tabla = NULL;
bool s_leida;   // the read accepted: a stop after it is a fault
bool s_nula;    // no table read: a text file gives nothing to write

void cierra(void)
{
    if (s_f != NULL) fclose(s_f);
    if (s_s != NULL) fclose(s_s);
    s_f = s_s = NULL;
    if (s_tabla != NULL) tab_libera(s_tabla);
    s_tabla = NULL;
}

// Reads the table of case `caso` from s_f.
tabla_armado_t *lee(int caso)
{
    const serie_diametros_t *s = s_serie;
    BOOL corregida = FALSO;
    if (caso == 24)   // footings: the bars-only diameter list
        return tabf_lee_texto(s_f, TABLA_MONTAJE, 0, TAB_ZAPATAS, s, 0, NULL, &corregida);
    if (caso < NUM_TEXTOS)
        return tabf_lee_texto(s_f, TEXTOS[caso].clase, TEXTOS[caso].tipo, TEXTOS[caso].opciones, s, 0, s, &corregida);
    switch (caso - NUM_TEXTOS) {
    case 0: return tabla_lee_pilares(s_f, s, s);
    case 1: return tabla_lee_pantalla(s_f, s, 'H', 1);
    case 2: return tabla_lee_losas(s_f, s, 'S', 0);
    case 3: return tabla_lee_reti(s_f, s, 'I', 0);
    case 4: return tabla_lee_reti(s_f, s, 'S', 1);
    case 5: return tabla_lee_abacos(s_f, s, 'S');
    case 6: return tabla_lee_diametros(s_f, s);
    case 7: return tabla_lee_montaje(s_f, s, s, CIERTO, FALSO);
    case 8: return tabla_lee_vigas(s_f, s, 'S', 1, 1, CIERTO);
    default: return tabla_lee_estribos_vigas(s_f, s, FALSO);
    }
}

// What the program does with a table read, and its writer into s_s.
void usa_y_graba(int caso, tabla_armado_t *t)
{
    const serie_diametros_t *s = s_serie;
    if (caso == 24 || caso < NUM_TEXTOS) {
        if (t == NULL) return;
        tabf_comprueba_entradas(t);
        tabf_graba_texto(s_s, t, s, caso == 24 ? NULL : s);
        return;
    }
    switch (caso - NUM_TEXTOS) {
    case 0: if (t != NULL) tabla_ajusta_pilares(t, s, s); tabla_graba_pilares(s_s, t, s, s); break;
    case 1: if (t != NULL) tabla_ajusta_pantalla(t, s); tabla_graba_pantalla(s_s, t, s, 'H', 1); break;
    case 2: if (t != NULL) tabla_ajusta_losas(t, s); tabla_graba_losas(s_s, t, s, 'S', 0); break;
    case 3: if (t != NULL) tabla_ajusta_reti(t, s); tabla_graba_reti(s_s, t, s, 'I', 0); break;
    case 4: if (t != NULL) tabla_ajusta_reti(t, s); tabla_graba_reti(s_s, t, s, 'S', 1); break;
    case 5: if (t != NULL) tabla_ajusta_abacos(t, s); tabla_graba_abacos(s_s, t, s, 'S'); break;
    case 6: if (t != NULL) tabla_ajusta_diametros(t, s); tabla_graba_diametros(s_s, t, s); break;
    case 7: if (t != NULL) tabla_ajusta_montaje(t, s, s); tabla_graba_montaje(s_s, t, s, s, CIERTO, FALSO); break;
    case 8: if (t != NULL) tabla_ajusta_vigas(t, s); tabla_graba_vigas(s_s, t, s, 'S', 1, 1, CIERTO); break;
    default: if (t != NULL) tabla_ajusta_estribos_vigas(t, s); tabla_graba_estribos_vigas(s_s, t, s, FALSO); break;
    }
}

// Reads `de`, uses the table and writes it into `a`; the bytes written.
std::string vuelta(const char *de, const char *a)
{
    s_f = fopen((fz_unidad_c() + "/" + de).c_str(), "rb");
    if (s_f == NULL) std::abort();
    s_tabla = lee(s_caso);
    s_leida = true;
    s_nula = s_tabla == NULL;
    fclose(s_f);
    s_f = NULL;
    s_s = fopen((fz_unidad_c() + "/" + a).c_str(), "wb");
    if (s_s == NULL) std::abort();
    usa_y_graba(s_caso, s_tabla);
    fclose(s_s);
    s_s = NULL;
    if (s_tabla != NULL) tab_libera(s_tabla);
    s_tabla = NULL;
    return fz_bytes(a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (s_serie == NULL) {
        fz_copia_de_la_unidad("usr/VELK/CONFIG");
        fz_copia_de_la_unidad("usr/VELK/BRALDEN");
        if (!fz_lee([] { dmater_lee_datmater(1, 1); })) std::abort();
        s_serie = &DatMater.serie[0];
    }
    if (tam < 1) return 0;
    s_caso = datos[0] % 25;
    if (!fz_escribe(ENTRADA, datos + 1, tam - 1)) return 0;
    static std::string primera, segunda;
    s_leida = false;
    const bool leida = fz_lee([] { primera = vuelta(ENTRADA, SALIDA); }, cierra);
    fz_exige(leida || !s_leida, "tablas", "the table read stops its use or its writing");
    if (!leida || (s_nula && (s_caso == 24 || s_caso < NUM_TEXTOS))) return 0;
    const bool releida = fz_lee([] { segunda = vuelta(SALIDA, SALIDA2); }, cierra);
    fz_exige(releida, "tablas", "the table written is refused");
    fz_exige(segunda == primera, "tablas", "the table read back writes other bytes");
    return 0;
}
