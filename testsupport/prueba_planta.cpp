// prueba_planta.cpp - the stand-ins of the floor model's neighbours: slab
// panels, joists, alignments, drop panels and reinforcement zones.
#define MODULO_FUENTE "prueba_planta (PRUEBAS)"

#include "prueba_planta.h"

#include <algorithm>

#include "vigincl_vecinos.h"
#include "vigcota.h"

#include <cmath>
#include <cstring>

#include "recintos.h"
#include "refbroch.h"
#include "unevig.h"
#include "vigmuro.h"
#include "rpa.h"
#include "lps.h"
#include "alvplapa.h"
#include "bararmfo.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velkbin.h"
#include "velkio.h"
#include "momento.h"
#include "tabrec.h"

// Raised by nuevo() and lowered by libera(); the fixture's TearDown expects it back at 0. Records
// made with mem_calloc directly, or by the real constructors, do not enter this count.
static int s_vivos = 0;
int prueba_planta_vivos(void) { return s_vivos; }

// The memory is zeroed and no constructor runs, so T has to be a plain record for which all-zero
// bytes are a valid start.
template <typename T> static T *nuevo(void)
{
    s_vivos++;
    return (T *)mem_calloc(1, sizeof(T));
}

template <typename T> static void libera(T *p)
{
    // Leaving before the count drops keeps a NULL from unbalancing s_vivos.
    if (p == NULL) return;
    s_vivos--;
    mem_free(p);
}

/* ---------------------------------------------------------------- panels */


// The hollow-core data of a panel are the real record; a test panel gets
// one with the defaults on first use.
alv_panyo_t *prueba_alveoplaca(panyo_t *pa)
{
    // The record stays hung on the panel, so later calls give the same one. The cast below is
    // unchecked: the panel must hold hollow-core data or none.
    if (pa->datos_tipo_panyo == NULL) pa->datos_tipo_panyo = alvplapa_crea(NULL, NULL, 0);
    return (alv_panyo_t *)pa->datos_tipo_panyo;
}

grupo_barras_alveoplaca_t *prueba_grupo_barras(panyo_t *pa, int valor)
{
    alv_panyo_t *alv = prueba_alveoplaca(pa);
    const punto_t o{0, 0}, e{1, 0};
    // Read before the bar is appended, so it is the zero-based position of the new bar: 0 on a
    // panel without bars, 1 on the next call. Read afterwards, it would point one past the bar.
    const uint16_t n = (uint16_t)alvplapa_num_barras(alv);
    alvplapa_anyade_barra(alv, &o, &e, 0.4, 0);
    grupo_barras_alveoplaca_t *g = alvplapa_anyade_grupo_barras(alv, n, 1, n);
    g->codigo = valor;
    return g;
}

void prueba_libera_lista_trozos_panyo(void) { pa_lista_trozos_viga(NULL); }

tabla_armado_t *prueba_tabla_armado(int clase, char tipo, std::initializer_list<prueba_entrada_tabla_t> entradas)
{
    tabla_armado_t *t = (tabla_armado_t *)mem_calloc(1, sizeof(tabla_armado_t));
    t->clase = clase;
    t->tipo = tipo;
    t->numTabla = TAB_SIN_NUMERO;
    t->nombre = cad_duplica("Prueba");
    t->numEntradas = (uint16_t)entradas.size();
    size_t i = 0;
    if (clase == TABLA_LOSAS) {
        t->lista.losas = (tab_ent_losas_t *)mem_calloc(entradas.size(), sizeof(tab_ent_losas_t));
        // The entry gives ind before cada, but the record takes cada first: {3, 20, 0.1, 0.3} is
        // stored as {20, 3}, an empty second pair, then 0.1 and 0.3.
        for (const prueba_entrada_tabla_t &e : entradas) t->lista.losas[i++] = {{e.cada, e.ind}, {0, 0}, e.min, e.max};
    } else if (clase == TABLA_RETI) {
        t->lista.reti = (tab_ent_reti_t *)mem_calloc(entradas.size(), sizeof(tab_ent_reti_t));
        // Here and in the branch below cada is cut to 8 bits, so it must stay within 255 (300
        // would become 44); the slab branch passes it uncut.
        for (const prueba_entrada_tabla_t &e : entradas)
            t->lista.reti[i++] = {{(uint8_t)e.cada, e.ind}, {0, 0}, {0, 0}, e.min, e.max};
    } else {
        // Every class other than TABLA_LOSAS and TABLA_RETI is filled as a drop-panel table.
        t->lista.abacos = (tab_ent_abacos_t *)mem_calloc(entradas.size(), sizeof(tab_ent_abacos_t));
        for (const prueba_entrada_tabla_t &e : entradas) t->lista.abacos[i++] = {{(uint8_t)e.cada, e.ind}, e.min, e.max};
    }
    return t;
}

/* ---------------------------------------------------------------- alignments, lines, zones */

linea_igualacion_t *prueba_linea_igualacion(void) { return ligu_crea(0, NULL, NULL); }
alineacion_alveoplaca_t *prueba_alineacion_alveoplaca(double valor1_m)
{
    alineacion_alveoplaca_t *a = alialvpl_crea();
    const punto_t o{0, 0}, e{4, 0};
    aliforj_asigna(BARRA_ALV_PANYO, &o, &e, &o, &e, valor1_m, 0.0, &a->ali_forjado);
    return a;
}
alineacion_alveoplaca_t *prueba_alineacion_con_barra(const punto_t &o, const punto_t &e, double x0, double x1,
                                                     uint16_t longitud, grupo_barras_alveoplaca_t *grupo)
{
    alineacion_alveoplaca_t *a = alialvpl_crea();
    aliforj_asigna(BARRA_ALV_PANYO, &o, &e, &o, &e, 0, 0, alialvpl_ali_forjado(a));
    aliforj_crea_elementos(2, alialvpl_ali_forjado(a));
    barra_arm_t *b = bararmfo_crea(200, 1, 0, 0, 0, 0, 0, 0, 0, 2, x0, x1, 1, 1, FALSO, FALSO, FALSO);
    bararmfo_asigna_longitudes(longitud, longitud, 0, 0, b);
    aliforj_inserta_barra_ordenada(b, alialvpl_ali_forjado(a));
    // The link is made both ways: the alignment's array lists the group and the group points back
    // to its alignment. A NULL grupo leaves grupos_barras as alialvpl_crea set it.
    if (grupo != NULL) {
        a->grupos_barras = arr_CrearPunteros();
        arr_AnyadirPuntero(a->grupos_barras, grupo);
        grupo->alineacion = a;
    }
    return a;
}
refuerzo_arm_forjado_t *prueba_refuerzo(void)
{
    datos_ref_barras_t d{};
    d.separacion = 20, d.nRedondos = 1;
    const punto_t o{0, 0}, e{1, 0};
    return raf_crea(REF_ARM_BARRAS, rb_crea(&d, &o, &e, &o));
}

// An old beam type as the floor-group reader makes it.
vtipo_antiguo_t *prueba_vtipo_antiguo(int8_t tipo, bool conDatos, double d0, double d1, double d2)
{
    // Stays NULL without conDatos, and d0, d1 and d2 are then ignored.
    seccion_t *s = NULL;
    if (conDatos) {
        s = (seccion_t *)mem_calloc(1, sizeof(seccion_t));
        s->d[0] = d0;
        s->d[1] = d1;
        s->d[2] = d2;
    }
    // The code goes through uint8_t, so a negative tipo wraps: -1 arrives as 255.
    return tipo_antiguo_crea((uint8_t)tipo, s, 1.0);
}

// The volumes the stand-in floor-type and dome readers answer.
prueba_volumenes_t prueba_volumenes = {0.1, 0.2, 0.3};
