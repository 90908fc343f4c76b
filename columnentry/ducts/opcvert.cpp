// opcvert.cpp - the vertical ducts of the job (opcvert.h).
#include "opcvert.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "cotacond.h"
#include "dgdespil.h"
#include "dlginfo.h"
#include "entestad.h"
#include "ep2menu.h"
#include "escalas.h"
#include "obracond.h"
#include "lsdibujo.h"
#include "obrapunt.h"
#include "odib.h"
#include "sonido.h"
#include "obra.h"
#include "veassert.h"
#include "vplan.h"
#include "velkspy.h"

// Places, edits, moves, deletes and re-fixes the vertical ducts of the job, one event at a time.
// opcvert_opcion switches to the whole plan, opens the option box and passes events to the chosen
// sub-operation until it answers 1 (box again) or -1 (command over). A click is turned into a base
// point or into the nearest duct, and its offset from there into a fixing kind. Placing or moving
// a duct to a new point also clears the elements of the horizontal ducts that meet it in the
// groups it spans, and the zone is redrawn after a change.
#define MODULO_FUENTE "opcvert.cpp (ENTPIL2)"

// punto: the point reference, the index in the low half and 1 in the high
// half for a base point.
void opcvert_quita_elementos_en_punto(uint32_t punto, uint16_t grupo, obra_t *obra)
{
    const cota_ref_t p = cota_ref((uint16_t)(punto & 0xFFFF), (punto >> 16) != 0 ? CIERTO : FALSO);
    ASERTO(obra->puntos != NULL && grupo < obra->puntos->numAsoc);
    if (obra->puntos == NULL || grupo >= obra->puntos->numAsoc) return;
    cota_segs_t *s = &obra->puntos->SegAsoc[grupo];
    for (uint16_t k = 0; k < s->numero; k++) {
        cond_seccion_horz_t *h = (cond_seccion_horz_t *)s->lista[k].datos;
        if (h == NULL) continue;
        int e = -1;
        if (cota_mismo_punto(s->lista[k].origen, p)) e = 0;
        else if (cota_mismo_punto(s->lista[k].extremo, p)) e = 1;
        if (e < 0) continue;
        // The value is freed before the type and pointer are cleared; with both at zero the end
        // reads as having no element and no freed pointer is left behind.
        mem_free(h->valor[e].valor);
        h->valor[e].tipo = 0;
        h->valor[e].valor = NULL;
    }
}

/* ---------------------------------------------------------------- picking */

int32_t opcvert_tipo_ajuste(double dx, double dy, double giro, double t)
{
    // The offset is turned into the duct's own axes, so the kind follows the side of the duct and
    // not of the plan. With giro 0, t = 0.1 and an offset (0.3, -0.05), u exceeds t and v lies
    // inside the band, which gives 8. The band is uneven at its edges: exactly -t counts as
    // outside, exactly t as inside.
    const double u = dx * cos(giro) + dy * sin(giro), v = -dx * sin(giro) + dy * cos(giro);
    if (v > t) return u > t ? 1 : (u <= -t ? 2 : 5);
    if (v <= -t) return u > t ? 3 : (u <= -t ? 4 : 7);
    return u > t ? 8 : (u <= -t ? 6 : 0);
}

int opcvert_mas_proximo(const obra_t *obra, double x, double y)
{
    int mejor = -1;
    double dmin = 0.0;
    for (uint16_t i = 0; i < obra->numConductosVert; i++) {
        double cx, cy;
        obra_centro_conducto_planta(obra, i, 0, &cx, &cy);
        const double d = hypot(cx - x, cy - y);
        if (mejor < 0 || d < dmin) mejor = i, dmin = d;
    }
    return mejor;
}

// Five pixels turned into metres, so the tolerance on the plan follows the drawing scale.
static double tolerancia_ajuste(void) { return esc_PixelsAMetros(5); }

// The base point under the click within the snap aperture, or a new one
// there; dx, dy the click's offset from it.
static uint16_t lee_punto_base(obra_t *obra, double *dx, double *dy)
{
    const punto_t p = ente_punto_pulsacion();
    const double r = ente_radio_captura();
    cota_puntos_t *base = &obra->puntos->PunBase;
    int mejor = -1;
    double dmin = 0.0;
    for (uint16_t i = 0; i < base->numero; i++) {
        double x, y;
        cota_xy_punto(i, base, &x, &y);
        // The larger of the two differences makes the aperture a square: with r = 0.5 an offset
        // (0.4, 0.4) is caught though its straight distance is 0.57.
        const double d = std::max(fabs(x - p.x), fabs(y - p.y));
        if (d <= r && (mejor < 0 || d < dmin)) mejor = i, dmin = d;
    }
    uint16_t ind;
    if (mejor >= 0) {
        ind = (uint16_t)mejor;
    } else {
        const cota_ref_t nulo = cota_punto_nulo();
        BOOL *asoc = cota_crea_asoc(FALSO, obra->puntos->numAsoc);
        ind = cota_anyade_coord(&nulo, p.x, &nulo, p.y, NULL, asoc, base, obra->puntos->numAsoc);
    }
    double x, y;
    // The position is read back from the point, so found and new points share the offset's
    // calculation; a point made at the click gives a zero offset and so fixing kind 0.
    cota_xy_punto(ind, base, &x, &y);
    *dx = p.x - x, *dy = p.y - y;
    return ind;
}

static BOOL hay_punto(char tecla) { return tecla == '1' && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO; }

// -1 cancel, 0 nothing, 1 end, 2 a duct picked (its index and the click's
// offset from its centre).
static int opcvert_elige(char tecla, obra_t *obra, uint16_t *cvert, double *dx, double *dy)
{
    ASERTO_TEXTO(obra->numConductosVert > 0, "obra->numConductosVert > 0");
    if (tecla == (char)255) return -1;
    if (tecla == '2') return 1;
    // The count is tested again because opcvert_mas_proximo gives -1 without ducts, which as an
    // index would become 65535.
    if (!hay_punto(tecla) || obra->numConductosVert == 0) return 0;
    const punto_t p = ente_punto_pulsacion();
    sonido_pitido(SONIDO_DEFECTO);
    const int i = opcvert_mas_proximo(obra, p.x, p.y);
    *cvert = (uint16_t)i;
    double cx, cy;
    obra_centro_conducto_planta(obra, *cvert, 0, &cx, &cy);
    if (dx != NULL) *dx = p.x - cx, *dy = p.y - cy;
    return 2;
}

static void quita_elementos(obra_t *obra, const conductoVert_t *c)
{
    // The duct stands on a base point, so bit 16 is set, and the groups from gpi to gpf are swept,
    // both included.
    for (uint16_t g = c->gpi; g <= c->gpf; g++) opcvert_quita_elementos_en_punto((1u << 16) | c->punto, g, obra);
}

/* ---------------------------------------------------------------- sub-operations */

static int s_activa = -1;
static opcvert_dialogo_t s_dialogo = NULL;
// The template owns its floor array while s_pedirPlantilla is false; libera_plantilla gives it
// back.
static conductoVert_t s_condVert;
static BOOL s_pedirPlantilla = CIERTO;
// USHRT_MAX means no duct waits for its new point.
static uint16_t s_elegido = USHRT_MAX;

void opcvert_registra_dialogo(opcvert_dialogo_t dialogo) { s_dialogo = dialogo; }

// The data dialog on duct cvert (-1: the template): 1 accepted; without
// the dialog "not available", answered as accepted unchanged for the
// template and cancelled for a duct.
static int dialogo(obra_t *obra, int cvert, conductoVert_t *c)
{
    if (s_dialogo == NULL) {
        ep_no_disponible();
        return cvert < 0 ? 1 : 0;
    }
    return s_dialogo(obra, cvert, c);
}

static void libera_plantilla(void)
{
    if (s_condVert.planta != NULL) mem_free(s_condVert.planta);
    s_condVert.planta = NULL;
    s_pedirPlantilla = CIERTO;
}

static int opcvert_nuevo(char tecla, obra_t *obra)
{
    if (s_pedirPlantilla) {
        if (tecla == (char)255) return -1;
        obra_conducto_defecto(obra, &s_condVert);
        if (!dialogo(obra, -1, &s_condVert)) {
            libera_plantilla();
            return 1;
        }
        ASERTO_TEXTO(obra_conductoVert_valido(obra, &s_condVert), "obra_conductoVert_valido(obra, &condVert)");
        s_pedirPlantilla = FALSO;
        return 0;
    }
    if (tecla == (char)255) {
        libera_plantilla();
        return -1;
    }
    // s_dialogo is called directly here because dialogo would accept the template when no dialog
    // is registered, and the end button could then never leave.
    if (tecla == '2') {
        // the data dialog again; without it the end button leaves
        if (s_dialogo != NULL && s_dialogo(obra, -1, &s_condVert)) {
            ASERTO_TEXTO(obra_conductoVert_valido(obra, &s_condVert), "obra_conductoVert_valido(obra, &condVert)");
            return 0;
        }
        if (s_dialogo == NULL) ep_no_disponible();
        libera_plantilla();
        return 1;
    }
    if (!hay_punto(tecla)) return 0;
    double dx, dy;
    const uint16_t p = lee_punto_base(obra, &dx, &dy);
    if (obra_se_puede_introducir_pilar_en_punto(obra, p)) {
        s_condVert.fijacion = opcvert_tipo_ajuste(dx, dy, s_condVert.giro, tolerancia_ajuste());
        const uint16_t i = obra_inserta_conducto(obra, &s_condVert, p);
        // The sweep needs the inserted record, whose point and group range belong to the job; the
        // template itself stays for the next click.
        quita_elementos(obra, &obra->conductoVert[i]);
        ente_dibuja_zona();
        return 2;
    }
    // A refused point may already carry a vertical duct; the click then only changes that duct's
    // fixing, measured with its own turn.
    const int c = obra_conducto_en_punto(obra, p);
    if (c >= 0) {
        conductoVert_t *d = &obra->conductoVert[c];
        d->fijacion = opcvert_tipo_ajuste(dx, dy, d->giro, tolerancia_ajuste());
        ente_dibuja_zona();
    } else {
        sonido_pitido(SONIDO_AVISO);
    }
    return 0;
}

static int opcvert_edita(char tecla, obra_t *obra)
{
    uint16_t c;
    const int r = opcvert_elige(tecla, obra, &c, NULL, NULL);
    if (r != 2) return r;
    if (!dialogo(obra, c, &obra->conductoVert[c])) return 0;
    ASERTO_TEXTO(obra_conductoVert_valido(obra, &obra->conductoVert[c]),
                 "obra_conductoVert_valido(obra, &obra->conductoVert[cvert])");
    ente_dibuja_zona();
    return 2;
}

static int opcvert_mueve(char tecla, obra_t *obra)
{
    if (s_elegido == USHRT_MAX) {
        uint16_t c;
        const int r = opcvert_elige(tecla, obra, &c, NULL, NULL);
        if (r == 2) {   // shown selected while it waits for its point
            s_elegido = c;
            odib_conmuta_conducto_vertical(vplan_salida_actual(), obra, c);
        }
        // A pick answers 0 because the move is still half done; 2 comes only with the new point.
        return r == 2 ? 0 : r;
    }
    ASERTO_TEXTO(s_elegido < obra->numConductosVert, "cvert < obra->numConductosVert");
    if (tecla == (char)255 || tecla == '2' || s_elegido >= obra->numConductosVert) {
        // The call toggles the mark, so it is made only while the duct is marked; otherwise it
        // would select it.
        if (s_elegido < obra->numConductosVert && obra->conductoVert[s_elegido].seleccionado == 1)
            odib_conmuta_conducto_vertical(vplan_salida_actual(), obra, s_elegido);
        s_elegido = USHRT_MAX;
        // The end button gives up just this duct: 0 keeps the move active and the next click picks
        // again.
        return tecla == (char)255 ? -1 : 0;
    }
    if (!hay_punto(tecla)) return 0;
    double dx, dy;
    const uint16_t p = lee_punto_base(obra, &dx, &dy);
    conductoVert_t *d = &obra->conductoVert[s_elegido];
    // The mark is put by so a refused point can restore it while the duct stays chosen; it is
    // cleared first so the redraw after a move shows the duct unselected.
    const int32_t marca = d->seleccionado;
    d->seleccionado = 0;   // the zone is drawn again after a move
    if (obra_se_puede_introducir_pilar_en_punto(obra, p)) {
        d->fijacion = opcvert_tipo_ajuste(dx, dy, d->giro, tolerancia_ajuste());
        obra_mueve_conducto(obra, s_elegido, p);
        quita_elementos(obra, &obra->conductoVert[s_elegido]);
    } else if (obra_conducto_en_punto(obra, p) == (int)s_elegido) {
        // The duct's own point refuses an insertion because the duct is there, so a click on it
        // keeps the place and changes only the fixing.
        d->fijacion = opcvert_tipo_ajuste(dx, dy, d->giro, tolerancia_ajuste());
    } else {
        d->seleccionado = marca;   // still chosen
        sonido_pitido(SONIDO_AVISO);
        return 0;
    }
    s_elegido = USHRT_MAX;
    ente_dibuja_zona();
    return 2;
}

static int opcvert_borra(char tecla, obra_t *obra)
{
    uint16_t c;
    const int r = opcvert_elige(tecla, obra, &c, NULL, NULL);
    if (r != 2) return r;
    // the job's delete frees the floor sections but not their elements
    conductoVert_t *d = &obra->conductoVert[c];
    for (uint16_t t = 0; d->planta != NULL && t < d->numPlantas; t++)
        for (int k = 0; k < 2; k++) {
            // Each floor holds two elements; their values must go while the floor records still
            // exist, since the pointers to them are lost with the records.
            mem_free(d->planta[t].valor[k].valor);
            d->planta[t].valor[k].tipo = 0;
            d->planta[t].valor[k].valor = NULL;
        }
    obra_borra_conducto(obra, c);
    ente_dibuja_zona();
    return obra->numConductosVert == 0 ? 1 : 2;
}

void opcvert_desplazamientos(int32_t fijacion, double d, double *dx, double *dy)
{
    // Signs indexed by the kinds of opcvert_tipo_ajuste, so both must change together: kind 2, a
    // corner at negative u and positive v, gives (-0.1, 0.1) for d = 0.1.
    static const int8_t SX[9] = {0, 1, -1, 1, -1, 0, -1, 0, 1}, SY[9] = {0, 1, 1, -1, -1, 1, 0, -1, 0};
    *dx = *dy = 0.0;
    if (fijacion < 0 || fijacion > 8) return;
    *dx = SX[fijacion] * d;
    *dy = SY[fijacion] * d;
}

static BOOL s_pedirDespl = CIERTO;
static int16_t s_conDespl = 0;
static double s_despl = 0.0;

// The duct fixed again by the click: its fixing kind, and with an offset
// the offsets along the fixed side or corner.
static void opcvert_ajusta(conductoVert_t *d, double dx, double dy, BOOL con, double despl)
{
    // The kind is set first because the offsets take their signs from it.
    d->fijacion = opcvert_tipo_ajuste(dx, dy, d->giro, tolerancia_ajuste());
    if (con) opcvert_desplazamientos(d->fijacion, despl, &d->desplazamiento_x, &d->desplazamiento_y);
}

static int opcvert_ajuste(char tecla, obra_t *obra)
{
    if (s_pedirDespl) {
        if (tecla == (char)255) return -1;
        s_conDespl = 0;
        s_despl = 0.0;
        if (!dgdespil_ajuste(&s_conDespl, &s_despl)) return 1;
        s_pedirDespl = FALSO;
        return 0;
    }
    if (tecla == (char)255) {
        s_pedirDespl = CIERTO;
        return -1;
    }
    if (tecla == '2') {
        if (dgdespil_ajuste(&s_conDespl, &s_despl)) return 0;
        s_pedirDespl = CIERTO;
        return 1;
    }
    uint16_t c;
    double dx, dy;
    const int r = opcvert_elige(tecla, obra, &c, &dx, &dy);
    if (r != 2) return r;
    opcvert_ajusta(&obra->conductoVert[c], dx, dy, s_conDespl ? CIERTO : FALSO, s_despl);
    ente_dibuja_zona();
    return 2;
}

/* ---------------------------------------------------------------- the option */

static int opcvert_menu(const obra_t *obra)
{
    const char *textos[5] = {"#412#", "#399#", "#414#", "#400#", "#401#"};
    const int16_t hay = obra->numConductosVert > 0 ? 1 : 0;
    const int16_t visibles[5] = {1, hay, hay, hay, hay};
    return di_DlogOpcionesVisibles("#417#", 5, textos, visibles);
}

int opcvert_opcion(char tecla, obra_t *obra)
{
    if (s_activa < 0) {
        if (tecla == (char)255) return -1;
        if (odib_vista() != 0) {   // the plan of the whole job
            odib_quita_vista();
            ls_ventana_total();
        }
        s_activa = opcvert_menu(obra);
        if (s_activa <= 0) {
            s_activa = -1;
            return -1;
        }
        tecla = 0;   // the event that opened the box is spent
    }
    int r = 0;
    switch (s_activa) {
    case 1: r = opcvert_nuevo(tecla, obra); break;
    case 2: r = opcvert_edita(tecla, obra); break;
    case 3: r = opcvert_mueve(tecla, obra); break;
    case 4: r = opcvert_borra(tecla, obra); break;
    case 5: r = opcvert_ajuste(tecla, obra); break;
    }
    if (r == -1 || r == 1) {
        if (s_activa == 1 && !s_pedirPlantilla) libera_plantilla();
        // With no duct held, the next move starts by asking for a pick.
        s_elegido = USHRT_MAX;
        s_activa = -1;
    }
    return r == -1 ? -1 : 0;
}
