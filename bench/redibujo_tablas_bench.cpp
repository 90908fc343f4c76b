// Redrawing the coloured lists of two table editors on a headless screen:
// the column table editor (dialog 4131) with 2,000 rectangular entries and
// the beam bar table editor (dialog 4136) with 2,000 bottom-bar entries of
// a beam series, each list redrawn at its first lines and scrolled to its
// last (aim: every redraw under 30 ms).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "banco_unidad.h"
#include "datmater.h"
#include "dgtarpi.h"
#include "dgtcomun.h"
#include "dgtviga.h"
#include "listaitm.h"
#include "obra.h"
#include "prueba_guion.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "tablosas.h"
#include "tabrec.h"
#include "velkconf.h"
#include "velkspy.h"

namespace {

using reloj = std::chrono::steady_clock;
const uint16_t ENTRADAS = 2000;
const int VECES = 20;

struct medida_t {
    double mejor = 1e300, media = 0;
};

// Redraws the list VECES times at its first line and VECES times at its
// last; the best and the mean of all.
medida_t mide_lista(int16_t id)
{
    medida_t m;
    qdlog d = dlg_GetDlogPtr();
    if (d == nullptr) return m;
    qitem it = dlg_GetItem(d, id);
    const int16_t lineas = li_GetNumLineas(it);
    double total = 0;
    for (int vuelta = 0; vuelta < 2 * VECES; vuelta++) {
        if (vuelta == VECES) li_SetCeldaActual(it, (int16_t)(lineas - 1), 3);
        const auto a = reloj::now();
        dlg_RedibujaItem(d, it);
        const double t = std::chrono::duration<double, std::milli>(reloj::now() - a).count();
        m.mejor = std::min(m.mejor, t);
        total += t;
    }
    m.media = total / (2 * VECES);
    std::printf("  %d lines in the list\n", (int)lineas);
    return m;
}

// Runs fn (which opens an editor) measuring list id once it is up; the
// editor is then left with Cancel.
medida_t en_editor(int16_t id, const std::function<void()> &fn)
{
    medida_t m;
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    guion.paso([&] { m = mide_lista(id); });
    fn();
    guion.quita();
    return m;
}

// The job's column table becomes 2,000 rectangular entries of its own
// bar diameters, their sizes growing with the line.
void llena_pilares(datosRes_t *res)
{
    tabla_armado_t *t = res->tablaPil;
    const tab_diametros_pil_t &dp = t->diamPil;
    if (t->pil.listaR != nullptr) mem_free(t->pil.listaR);
    t->pil.listaR = (tab_ent_pil_r_t *)mem_calloc(ENTRADAS, sizeof(tab_ent_pil_r_t));
    t->pil.numEntradasR = ENTRADAS;
    for (unsigned k = 0; k < ENTRADAS; k++) {
        tab_ent_pil_r_t &e = t->pil.listaR[k];
        const uint8_t d = (uint8_t)dp.diam[k % dp.numDiams].indDiam;
        const uint8_t n = (uint8_t)(k % 5);
        e.esq = {4, d};
        e.caraX = {n, n ? d : (uint8_t)0};
        e.caraY = {n, n ? d : (uint8_t)0};
        e.dimYMin = 0.25 + (k / 40) * 0.05;
        e.dimYMax = e.dimYMin + 0.05;
        e.dimXMin = e.dimYMin + (k % 40) * 0.05;
        e.dimXMax = e.dimXMin + 0.05;
    }
}

// The bottom-bar table of beam series 0 becomes 2,000 entries of its own
// diameters.
void llena_vigas(datosRes_t *res)
{
    tabla_armado_t **slot = dgtcomun_tabla_tipo(res, TABLA_ARM_VIGAS_INF_NORMALES, 0);
    if (slot == nullptr || *slot == nullptr) return;
    tabla_armado_t *t = *slot;
    if (t->lista.v != nullptr) mem_free(t->lista.v);
    t->lista.vigas = (tab_ent_vigas_t *)mem_calloc(ENTRADAS, sizeof(tab_ent_vigas_t));
    t->numEntradas = ENTRADAS;
    for (unsigned k = 0; k < ENTRADAS; k++) {
        const uint8_t d = (uint8_t)t->diametros.indDiam[k % t->diametros.numDiams];
        const double c = (k % 50) * 0.01;
        t->lista.vigas[k] = {{(uint8_t)(2 + k % 6), d}, {(uint8_t)(k % 3), (uint8_t)(k % 3 ? d : 0)}, {0, 0},
                             0.2 + c, 0.6 + c, 0.3 + (k / 50) * 0.01, 0.9 + (k / 50) * 0.01};
    }
    tablosas_ordena_vigas(t, dgtcomun_diametros_tabla(res, TABLA_ARM_VIGAS_INF_NORMALES, 0));
}

void informa(const char *que, const medida_t &m)
{
    std::printf("%s: redraw of the %u-line list %.2f ms at best, %.2f ms on average (aim: under 30 ms) %s\n", que,
                (unsigned)ENTRADAS, m.mejor, m.media, m.media < 30 ? "met" : "MISSED");
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    dmater_libera();
    prueba_registra_servicios_entpil();
    obra_t obra{};
    obra_crea(&obra, CIERTO, CIERTO);
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    // the resource sets in the user's language (the editors ask for the default one)
    if (res_AbreRecursos(DGTARPI_RECURSOS, 1) >= 0) res_CierraRecursos();

    llena_pilares(&obra.datosRes);
    const medida_t p =
        en_editor(LI_ARMADOS, [&] { dgtarpi_edita(&obra.datosRes, obra.normaHorm); });
    informa("Column table editor (4131)", p);

    llena_vigas(&obra.datosRes);
    const medida_t v = en_editor(DGTVIGA_LISTA, [&] {
        dgtviga_edita(&obra.datosRes, obra.normaHorm, TABLA_ARM_VIGAS_INF_NORMALES, 0);
    });
    informa("Beam bar table editor (4136)", v);

    pantalla_planta_cierra(&pantalla);
    obra_libera(&obra);
    dmater_libera();
    return 0;
}
