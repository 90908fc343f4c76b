// dalpunz.cpp - the punching reinforcement of a floor (see dalpunz.h).
#include "dalpunz.h"

#include <cmath>
#include <string>
#include <vector>

#include "atrib.h"
#include "confgce.h"
#include "dibpunz.h"
#include "diarlopu.h"
#include "dlginfo.h"
#include "fpunz.h"
#include "listas.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "rotulos.h"
#include "tabarmlo.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkspy.h"

// Draws punching reinforcement by opening the job's punching file, selecting one slab at a time
// and passing each of its groups to the item drawing. The floor routine finds the slabs, their
// depths and covers, and the slab routine relies on the file it opened. Covers are loaded only
// while bar marks are being collected.
#define MODULO_FUENTE "dalpunz"

static std::string s_obra_avisada;   // the job already told of an unreadable item

void dap_olvida_aviso_obra(void) { s_obra_avisada.clear(); }

static void avisa_elemento(void)
{
    const std::string obra = vdefObra.nombre != NULL ? vdefObra.nombre : "";
    // Only the last job told of is remembered, so a further unreadable item of that job stays
    // silent until another job is reported or dap_olvida_aviso_obra is called.
    if (obra == s_obra_avisada) return;
    s_obra_avisada = obra;
    di_DlogError("#1499#", 0, obra.c_str());
}

void dap_dibuja_punzonamiento_losa(vplan_salida_t *salida, int nLosa, const BYTE *capas, double canto,
                                   double recubrimiento, BOOL sobre_terreno, int32_t divEscala)
{
    int numGrupos = 0;
    // A slab without groups leaves here, before the screen is prepared, so the restoring calls at
    // the end are not owed.
    if (!fpunz_selecciona_losa(nLosa, 'L', &numGrupos) || numGrupos <= 0) return;
    const BOOL pantalla = capas == NULL;
    const opciones_vistas_armados_t *o = confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
    const BOOL rotulos = pantalla && o != NULL && o->ver_diametro_punzonamiento;
    if (pantalla) dpz_prepara_pantalla();
    if (rotulos) ro_inicia(1., 0., 7);   // labels start horizontal, in colour 7
    std::vector<fpunz_grupo_t> grupos((size_t)numGrupos);
    // When the group table cannot be read, the items are still asked for, with NULL in its place.
    const BOOL tabla = fpunz_lee_grupos(grupos.data(), numGrupos);
    // Rounds the depth to whole millimetres and gives it in cm: 0.2504 m becomes 250 mm, then 25.0
    // cm.
    const double canto_cm = std::round(canto * 1000) / 10;
    int marcas = 0;
    if (dap_hay_marcas()) {
        marcas = pantalla ? 2 : 1;
        ASERTO_TEXTO(canto_cm > 0., "cantoForj_cm > 0.");
    }
    for (int g = 1; g <= numGrupos; g++) {
        fpunz_elemento_t *barras = NULL;
        int num = 0;
        if (!fpunz_lee_elementos(tabla ? grupos.data() : NULL, g, &barras, &num, NULL)) avisa_elemento();
        dpz_dibuja_elemento(salida, barras, capas, marcas, canto_cm, recubrimiento * 100, sobre_terreno, divEscala);
        dpz_libera_barras(barras);
    }
    if (pantalla) greponer();
    if (rotulos) treponer();
}

// The sum of the top and bottom covers of a slab (m), from the slab options.
static double recubrimientos(const tablaArm_t &t, BOOL sobre_terreno)
{
    const double *r = sobre_terreno ? t.recub_losas_cim : t.recub_losas;
    // The options hold cm and the result is in m: covers of 3 and 4 give 0.07. The slab routine
    // multiplies by 100 again for the item drawing.
    return (r[0] + r[1]) / 100;
}

void dap_dibuja_punzonamiento(vplan_salida_t *salida, lista_t *panyos, const BYTE *capas, int nLosa,
                              BOOL sobre_terreno, int32_t divEscala, planta_uni_t *)
{
    const BOOL pantalla = capas == NULL;
    const opciones_vistas_armados_t *o = confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
    if (pantalla && (o == NULL || !o->ver_armaduras_punzonamiento)) return;
    if (vdefObra.nombre == NULL) return;
    int nLosas = 0;
    if (!fpunz_abre_fichero(vdefObra.nombre, &nLosas, 'L')) return;
    tablaArm_t t = {};
    // Without bar marks t stays zeroed, and the covers passed on are 0.
    if (dap_hay_marcas()) tabarmlo_lee_opciones(&t, vdefObra.normaHorm);
    if (nLosa != 0) {
        dap_dibuja_punzonamiento_losa(salida, nLosa, capas, 0, recubrimientos(t, sobre_terreno), sobre_terreno,
                                      divEscala);
    } else {
        std::vector<panyo_t *> lugares;
        for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos))
            lugares.push_back(static_cast<panyo_t *>(l_dato(n)));
        // With FALSO the entries are used whole as positions from 1 in the slab list, not split as
        // in dap_dibuja_armado_losas.
        for (uint32_t lugar : dap_lista_mallas(panyos, FALSO, pantalla)) {
            if (lugar == 0 || lugar > lugares.size()) continue;
            panyo_t *pa = lugares[lugar - 1];
            const uint16_t losa = pa_lo_id_losa(pa);
            if (losa == 0) continue;
            const BOOL terreno = pa_losa_sobre_terreno(pa);
            dap_dibuja_punzonamiento_losa(salida, losa, capas, pa_canto(NULL, pa), recubrimientos(t, terreno), terreno,
                                          divEscala);
        }
    }
    fpunz_cierra_fichero();
}
