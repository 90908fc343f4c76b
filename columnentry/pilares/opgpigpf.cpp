// opgpigpf.cpp - the group range of columns and shear walls (opgpigpf.h).
#define MODULO_FUENTE "opgpigpf (ENTPIL2)"
#include "opgpigpf.h"

#include "dgcalc.h"
#include "dgedpil.h"
#include "dggpigpf.h"
#include "ep2menu.h"
#include "cpant.h"
#include "geoobra.h"
#include "lsdibujo.h"
#include "obra.h"
#include "obragrup.h"
#include "oppilar.h"
#include "pilcimen.h"
#include "sonido.h"
#include "veassert.h"
#include "velkmsg.h"
#include "dlginfo.h"

#include <cstdio>
#include <cstring>

namespace {

// True while the next opgpigpf_pregunta must propose a fresh range. Cancelling the dialog,
// refusing to give up the calculation and opgpigpf_termina all set it again; s_bgpi and s_bgpf are
// left as the last dialog set them.
bool s_primera = true;
uint16_t s_gpi = 0, s_gpf = 0;
BOOL s_bgpi = CIERTO, s_bgpf = CIERTO;
int s_modo = 0;   // 0 assign, 1 query

// A job without wall data counts as having zero walls, so the loops over walls need no null test
// of their own.
uint16_t num_pantallas(const obra_t *obra) { return obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0; }

void rango_de(const obra_t *obra, uint16_t i, bool es_pilar, uint16_t *gpi, uint16_t *gpf)
{
    if (es_pilar) {
        *gpi = obra->pilar[i].gpi;
        *gpf = obra->pilar[i].gpf;
        return;
    }
    const pantalla_t *p = geo_pantalla_usada(obra->pantallas, i);
    *gpi = p != NULL ? p->gpi : 0;
    *gpf = p != NULL ? p->gpf : 0;
}

int estado(const obra_t *obra, uint16_t gpi, uint16_t gpf, bool *hallado)
{
    const uint16_t n = obra->numGrupos;
    if (s_bgpi && s_bgpf) {
        if (gpi == s_gpi && gpf == s_gpf) return *hallado = true, 1;
        return gpi == 0 && gpf == n ? 3 : 2;
    }
    if (s_bgpi) {
        if (gpi == s_gpi) return *hallado = true, 1;
        return gpi == 0 ? 3 : 2;
    }
    if (s_bgpf) {
        if (gpf == s_gpf) return *hallado = true, 1;
        return gpf == n ? 3 : 2;
    }
    return 0;
}

// With ninguno every mark becomes 0. The two result flags may be NULL and are only raised here, so
// the caller starts them at FALSO.
void marca(obra_t *obra, bool ninguno, BOOL *hay_pil, BOOL *hay_pant)
{
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        bool h = false;
        oppilar_pon_marca_pilar(i, ninguno ? 0 : estado(obra, obra->pilar[i].gpi, obra->pilar[i].gpf, &h));
        if (h && hay_pil != NULL) *hay_pil = CIERTO;
    }
    for (uint16_t i = 0; i < num_pantallas(obra); i++) {
        uint16_t a = 0, b = 0;
        rango_de(obra, i, false, &a, &b);
        bool h = false;
        oppilar_pon_marca_pantalla(i, ninguno ? 0 : estado(obra, a, b, &h));
        if (h && hay_pant != NULL) *hay_pant = CIERTO;
    }
    ls_dibuja_zona();
}

// Groups count from 1, so the foundation (0) and numbers past the last group are rejected before
// the floor count is asked for.
bool una_planta(const obra_t *obra, uint16_t g) { return g >= 1 && g <= obra->numGrupos && obra_numplantas_grupo(obra, g) == 1; }

// The dialog and what its answer does; FALSO when cancelled.
bool dialogo(obra_t *obra)
{
    const int r = dggpigpf_dialogo(obra, &s_gpi, &s_gpf, &s_bgpi, &s_bgpf);
    // Cancelled: s_modo keeps the mode of the last accepted dialog.
    if (r == 2) {
        s_primera = true;
        marca(obra, true, NULL, NULL);
        return false;
    }
    s_modo = r;
    BOOL pil = FALSO, pant = FALSO;
    marca(obra, false, &pil, &pant);
    if (r == 1) pilcimen_avisa_no_encontrados(obra->numPilares, num_pantallas(obra), pil, pant);
    return true;
}

// The question for a geometry other used walls share, answered; CIERTO to
// go on.
bool pregunta_compartida(const obra_t *obra, uint16_t indice)
{
    char texto[OPGPIGPF_MAX_PREGUNTA + 1];
    if (!opgpigpf_texto_compartida(obra, indice, texto)) return true;
    // The text holds references typed by the user, so it goes through "%s"; a percent sign in one
    // must not be read as a format.
    return di_DlogSiNo("%s", texto) == 1;
}

// The range of a shear wall: that of its geometry, which every used wall of
// the geometry shares.
BOOL aplica_pantalla(obra_t *obra, uint16_t indice, uint16_t gpi, uint16_t gpf, BOOL con_gpi, BOOL con_gpf)
{
    geoObra_t *go = obra->pantallas;
    ASERTO(go != NULL && indice < go->numGeoUsadas);
    if (go == NULL || indice >= go->numGeoUsadas) return FALSO;
    const uint16_t tipo = go->geoUsada[indice].geoTipo;
    geo_t *geo = &go->geoTipo[tipo];
    pantalla_t *p = geo_pantalla(geo);
    ASERTO_PUNTERO(p);
    if (p == NULL) return FALSO;
    const uint16_t n = obra->numGrupos;
    // Each end is tested against the wall's present range even when both are given, so the new
    // range must overlap the old one: a wall at 1..3 asked for 4..6 is refused because 4 is not
    // below 3.
    const bool base_valida = con_gpi && gpi < p->gpf && (gpi == 0 || una_planta(obra, gpi)) && gpi < n;
    const bool techo_valido = con_gpf && gpf > p->gpi && gpf <= n && una_planta(obra, gpf);
    if (con_gpi && con_gpf) {
        if (!(base_valida && techo_valido && gpi < gpf)) return FALSO;
    } else if (con_gpi) {
        if (!base_valida) return FALSO;
    } else if (con_gpf) {
        if (!techo_valido) return FALSO;
    } else {
        return FALSO;
    }
    // Answering no is not a failure: CIERTO keeps opgpigpf_elegido from beeping, and nothing has
    // been changed yet.
    if (!pregunta_compartida(obra, indice)) return CIERTO;
    // Worked out before the range changes, because it needs the old first group.
    const bool sale_de_cimentacion = con_gpi && p->gpi == 0 && gpi != 0;
    // Raising and lowering in this order keeps gpi below gpf at each step.
    if (con_gpi && con_gpf) {
        // The first two calls widen the range and the last two narrow it; an end that already has
        // its value gets no call. From 2..4 to 3..6 the top goes to 6 first, then the base to 3.
        if (gpi < p->gpi) cpant_cambia_gpi(gpi, p, &geo->SegBase, tipo, obra);
        if (gpf > p->gpf) cpant_cambia_gpf(gpf, p, &geo->SegBase, tipo, obra);
        if (gpi > p->gpi) cpant_cambia_gpi(gpi, p, &geo->SegBase, tipo, obra);
        if (gpf < p->gpf) cpant_cambia_gpf(gpf, p, &geo->SegBase, tipo, obra);
    } else if (con_gpi) {
        cpant_cambia_gpi(gpi, p, &geo->SegBase, tipo, obra);
    } else {
        cpant_cambia_gpf(gpf, p, &geo->SegBase, tipo, obra);
    }
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        if (go->geoUsada[i].geoTipo != tipo) continue;
        // The range belongs to the geometry but this code belongs to each used wall, so it is
        // written wall by wall.
        if (sale_de_cimentacion) go->geoUsada[i].pantUsada.cimentacion_o_apeo = 'A';
        oppilar_pon_marca_pantalla(i, 1);
    }
    ls_dibuja_zona();
    return CIERTO;
}

}  // namespace

BOOL opgpigpf_texto_compartida(const obra_t *obra, uint16_t indice, char texto[OPGPIGPF_MAX_PREGUNTA + 1])
{
    const geoObra_t *go = obra->pantallas;
    texto[0] = '\0';
    ASERTO(go != NULL && indice < go->numGeoUsadas);
    if (go == NULL || indice >= go->numGeoUsadas) return FALSO;
    const uint16_t tipo = go->geoUsada[indice].geoTipo;
    // each lookup may reuse the catalog's buffer: both copied at once
    const char *t = msg_texto(EP_RECURSOS, 1167);
    std::snprintf(texto, OPGPIGPF_MAX_PREGUNTA + 1, "%s: ", t != NULL ? t : "");
    char fin[OPGPIGPF_MAX_PREGUNTA + 1];
    t = msg_texto(EP_RECURSOS, 1168);
    std::snprintf(fin, sizeof fin, "%s", t != NULL ? t : "");
    // The length of the closing text is held back while names are added, so that they cannot crowd
    // it out.
    const size_t lfin = std::strlen(fin);
    BOOL otras = FALSO;
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        if (i == indice || go->geoUsada[i].geoTipo != tipo) continue;
        // Set before the length test: a wall whose name does not fit still makes the question
        // necessary.
        otras = CIERTO;
        const char *ref = go->geoUsada[i].pantUsada.ref != NULL ? go->geoUsada[i].pantUsada.ref : "";
        const size_t l = std::strlen(texto);
        // Goes on instead of stopping, since a shorter reference further on may still fit. With a
        // closing text of 20 characters, a 3-character reference needs the text so far to be at
        // most 174 long (174 + 5 + 20 = 199).
        if (l + 1 + std::strlen(ref) + 1 + lfin > OPGPIGPF_MAX_PREGUNTA) continue;   // left out
        std::snprintf(texto + l, OPGPIGPF_MAX_PREGUNTA + 1 - l, " %s ", ref);
    }
    const size_t l = std::strlen(texto);
    if (l + lfin <= OPGPIGPF_MAX_PREGUNTA) std::snprintf(texto + l, OPGPIGPF_MAX_PREGUNTA + 1 - l, "%s", fin);
    if (!otras) texto[0] = '\0';
    return otras;
}

BOOL opgpigpf_aplica(obra_t *obra, BOOL es_pilar, uint16_t indice, uint16_t gpi, uint16_t gpf, BOOL con_gpi,
                     BOOL con_gpf)
{
    ASERTO_PUNTERO(obra);
    if (!es_pilar) return aplica_pantalla(obra, indice, gpi, gpf, con_gpi, con_gpf);
    pilar_t *p = &obra->pilar[indice];
    const uint16_t n = obra->numGrupos;
    if (con_gpi && con_gpf) {
        if (!(gpi < gpf && gpi < n && gpf <= n && una_planta(obra, gpf))) return FALSO;
    } else if (con_gpi) {
        if (!(gpi < p->gpf)) return FALSO;
    } else if (con_gpf) {
        if (!(gpf > p->gpi && gpf <= n && una_planta(obra, gpf))) return FALSO;
    } else {
        return FALSO;
    }
    // An end that is not given keeps the column's own value. This check comes before any write, so
    // a refused range leaves the column as it was.
    if (!dgedpil_admite_grupos_pilar(obra, p, con_gpi ? gpi : p->gpi, con_gpf ? gpf : p->gpf)) return FALSO;
    // Must come before the change of groups, while p->gpi still tells whether the column started
    // at the foundation.
    if (con_gpi && p->gpi == 0 && gpi >= 1) p->cimentacion_o_apeo = 'A';
    dgedpil_cambia_grupos_pilar(obra, p, con_gpi ? gpi : p->gpi, con_gpf ? gpf : p->gpf);
    oppilar_pon_marca_pilar(indice, 1);
    ls_dibuja_zona();
    return CIERTO;
}

BOOL opgpigpf_pregunta(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (s_primera) {
        s_primera = false;
        s_gpi = 0;
        s_gpf = 0;
        // Searches from the top down and stops at the first group of one floor: with 1, 1 and 3
        // floors in groups 1 to 3, it proposes 2.
        for (uint16_t g = obra->numGrupos; g >= 1 && s_gpf == 0; g--)
            if (una_planta(obra, g)) s_gpf = g;
        if (s_gpf == 0) s_gpf = obra->numGrupos;   // the dialog needs a last group
        // The first marks compare both ends whatever was chosen before; the earlier choice is then
        // restored for the dialog to open with.
        const BOOL bi = s_bgpi, bf = s_bgpf;
        s_bgpi = s_bgpf = CIERTO;
        marca(obra, false, NULL, NULL);
        s_bgpi = bi;
        s_bgpf = bf;
    }
    return dialogo(obra) ? CIERTO : FALSO;
}

int opgpigpf_elegido(obra_t *obra, uint16_t indice, BOOL es_pilar)
{
    ASERTO_PUNTERO(obra);
    if (s_modo == 0) {
        if (!dgcalc_confirma_y_borra(obra)) {
            s_primera = true;
            marca(obra, true, NULL, NULL);
            return 1;
        }
        // A range that is refused only beeps; the pick still counts as done and the operation goes
        // on.
        if (!opgpigpf_aplica(obra, es_pilar, indice, s_gpi, s_gpf, s_bgpi, s_bgpf)) sonido_pitido(0);
        return 2;
    }
    rango_de(obra, indice, es_pilar != FALSO, &s_gpi, &s_gpf);
    // The first group in hand must stay below the last group of the job: with 5 groups, a first
    // group of 5 becomes 4.
    if (s_gpi + 1u > obra->numGrupos) s_gpi = (uint16_t)(obra->numGrupos - 1);
    // Marks the elements against the picked range before the dialog opens, using the ends that
    // counted last time.
    marca(obra, false, NULL, NULL);
    // The answer needs no test here: on cancel, dialogo has already cleared the marks and asked
    // for a fresh proposal.
    dialogo(obra);
    return 2;
}

void opgpigpf_termina(obra_t *obra)
{
    s_primera = true;
    marca(obra, true, NULL, NULL);
}

int opgpigpf_opcion(char tecla, obra_t *obra)
{
    // The tool is handed over by address, so it is static and stays valid after this call returns.
    static const pilcimen_herramienta_t h = {opgpigpf_pregunta, opgpigpf_elegido, opgpigpf_termina, NULL, NULL, FALSO};
    return pilcimen_opcion_herramienta(tecla, obra, &h);
}
