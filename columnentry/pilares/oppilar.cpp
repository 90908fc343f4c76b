// oppilar.cpp - the column operations of the column-entry mode (oppilar.h).
#define MODULO_FUENTE "oppilar (ENTPIL2)"
#include "oppilar.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "cotas.h"
#include "cursores.h"
#include "dgcalc.h"
#include "dgcfemp.h"
#include "dgdespil.h"
#include "dgmodref.h"
#include "dgtpil.h"
#include "hedpilar.h"
#include "angpilar.h"
#include "armpilar.h"
#include "buscapil.h"
#include "copiapil.h"
#include "dgedpil.h"
#include "dlginfo.h"
#include "entpil.h"
#include "ep2menu.h"
#include "escalas.h"
#include "lsdibujo.h"
#include "obra.h"
#include "obracond.h"
#include "obrapil.h"
#include "obcarpil.h"
#include "obrapunt.h"
#include "opcentor.h"
#include "opesfpil.h"
#include "opgpigpf.h"
#include "pilares2.h"
#include "pilcimen.h"
#include "sdpilar.h"
#include "sonido.h"
#include "veassert.h"
#include "velkref.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const s_textos[OPPILAR_NUM_OPCIONES] = {
    "#274#", "#275#", "#399#", "#414#", "#400#", "#277#", "#401#", "#1149#", "#1224#",
    "#1244#", "#1042#", "#455#", "#1183#", "#289#", "#668#", "#1161#", "#1672#", "#806#"};

// Clicks: a click within 5 pixels of a base point lands on it (an element
// is picked within 12 pixels of its point: angpilar_elemento_en).
const double PIXELS_PUNTO = 5.0;

int s_opcion = 0;              // the operation running, 0 none
bool s_primera = true;         // its first call still to come
bool s_cambiada = false;       // an operation changed what results depend on
pilar_t s_plantilla;           // the new-column template
bool s_hay_plantilla = false;
geoUsada_t s_plantilla_pant;   // the new-shear-wall template
bool s_hay_plantilla_pant = false;
uint16_t s_sel = USHRT_MAX;    // the move's selected element
bool s_sel_pilar = true;
int s_resultado = 0;           // what the last pick or click did
bool s_esf_primera = true;     // the forces of a column: its first call still to come
std::vector<int> s_marca_pil, s_marca_pant;
char *s_ref = NULL;            // the references operation's reference in hand
BOOL s_consecutivas = FALSO;   // the ones after it follow on from it
int16_t s_con_despl = 0;       // the fixed point: with a displacement,
double s_despl = 0.0;          // and its distance (m)

/* ---------------------------------------------------------------- marks */

int &marca(std::vector<int> &v, uint16_t i)
{
    if (v.size() <= i) v.resize((size_t)i + 1, 0);
    return v[i];
}

// The job whose marks are set, while an entry point that names it runs:
// its records take each mark too (pilar_marca, which shows it on the plan).
obra_t *s_obra_marcas = NULL;
struct ObraDeMarcas {
    obra_t *antes;
    explicit ObraDeMarcas(obra_t *obra) : antes(s_obra_marcas) { s_obra_marcas = obra; }
    ~ObraDeMarcas() { s_obra_marcas = antes; }
};

void pon_marca_pilar(uint16_t i, int estado)
{
    marca(s_marca_pil, i) = estado;
    if (s_obra_marcas != NULL) pilar_marca(s_obra_marcas, i, estado);
}
void pon_marca_pantalla(uint16_t i, int estado)
{
    marca(s_marca_pant, i) = estado;
    if (s_obra_marcas != NULL) pantalla_marca(s_obra_marcas, i, estado);
}

uint16_t num_pantallas(const obra_t *obra) { return obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0; }

const char *ref_pantalla(const obra_t *obra, uint16_t i) { return obra->pantallas->geoUsada[i].pantUsada.ref; }

// Marks kept for elements the job no longer has are dropped.
void ajusta_marcas(const obra_t *obra)
{
    s_marca_pil.resize(obra->numPilares, 0);
    s_marca_pant.resize(num_pantallas(obra), 0);
}

/* ---------------------------------------------------------------- the template */

void libera_plantilla(const obra_t *obra)
{
    if (!s_hay_plantilla) return;
    obra_libera_pilar(&s_plantilla, obra->datosRes.series_perfiles);
    memset(&s_plantilla, 0, sizeof s_plantilla);
    s_hay_plantilla = false;
}

// The defaults dialog on the template; FALSO (the template freed) when
// cancelled.
bool pide_plantilla(obra_t *obra)
{
    if (dgedpil_edita_pilar(obra, -1, &s_plantilla) != 1) {
        libera_plantilla(obra);
        return false;
    }
    ASERTO_TEXTO(obra_pilar_valido(obra, &s_plantilla), "obra_pilar_valido(obra, &pilar)");
    return true;
}

// The wall template holds its reference and label offsets; one made in a
// job without wall geometry has no type to free it through.
void libera_plantilla_pantalla(const obra_t *obra)
{
    if (!s_hay_plantilla_pant) return;
    if (obra != NULL && obra->pantallas != NULL && s_plantilla_pant.geoTipo < obra->pantallas->numGeoTipo) {
        obra_libera_geousada(obra, &s_plantilla_pant);
    } else {
        cad_libera(s_plantilla_pant.pantUsada.ref);
        if (s_plantilla_pant.pantUsada.desplRotulos != NULL) mem_free(s_plantilla_pant.pantUsada.desplRotulos);
    }
    memset(&s_plantilla_pant, 0, sizeof s_plantilla_pant);
    s_hay_plantilla_pant = false;
}

// The wall's dialog on the wall template (the walls' own dialog); FALSO
// (the template freed) when cancelled or when the job cannot have walls.
bool pide_plantilla_pantalla(obra_t *obra)
{
    if (pantalla_edita(obra, -1, &s_plantilla_pant) == 0) {
        libera_plantilla_pantalla(obra);
        return false;
    }
    ASERTO_TEXTO(obra_pantUsada_valida(obra, &s_plantilla_pant), "obra_pantUsada_valida(obra, &pantalla)");
    return true;
}

/* ---------------------------------------------------------------- picks and points */

// The element nearest to p within the pick distance.
bool elige(obra_t *obra, const punto_t *p, bool solo_pilares, uint16_t *indice, bool *es_pilar)
{
    BOOL pil = FALSO;
    if (!angpilar_elemento_en(obra, p, solo_pilares ? CIERTO : FALSO, FALSO, &pil, indice, NULL, NULL)) return false;
    *es_pilar = pil != FALSO;
    return true;
}

// The base point a click lands on: an existing one within 5 pixels, else a
// new one at the click (made only when it can take a column: *nuevo).
uint16_t punto_de_clic(obra_t *obra, const punto_t *p, bool crear, bool *nuevo)
{
    *nuevo = false;
    cota_ref_t r = cota_punto_nulo();
    if (cota_punto_cercano(p->x, p->y, esc_PixelsAMetros(PIXELS_PUNTO), ' ', USHRT_MAX, &obra->puntos->PunBase, &r) &&
        r.base)
        return r.ind;
    if (!crear) return USHRT_MAX;
    *nuevo = true;
    return sdpilar_punto_xy(obra, p->x, p->y);
}

void redibuja(void) { ls_dibuja_zona(); }

// A base point that can take a column or a shear wall; any other (or
// none) beeps.  A point the click made is always one that can.
bool admite_pilar(obra_t *obra, uint16_t punto, bool nuevo)
{
    if (punto != USHRT_MAX && obra_se_puede_introducir_pilar_en_punto(obra, punto)) return true;
    ASERTO_TEXTO(!nuevo, "!es_nuevo");
    sonido_pitido(1);
    return false;
}

// A column clicked again at its own point: its fixed point from the click.
void fija_en_clic(obra_t *obra, pilar_t *pil, const punto_t *p, uint16_t punto)
{
    pil->fijacion = oppilar_posicion_punto(obra, p->x, p->y, punto, pil->giro);
    redibuja();
    s_resultado = 2;
}

/* ---------------------------------------------------------------- operations */

// New column: a click.
// Options 14 and 15 flag the columns whose fixity (or buckling)
// coefficients differ from 1 at some floor.
void marca_coeficientes(obra_t *obra, uint16_t i)
{
    const pilar_t &pil = obra->pilar[i];
    const int k = s_opcion == OPPILAR_EMPOTRAMIENTO ? 0 : 2;
    bool distinto = false;
    for (uint16_t f = 0; f < pil.numPlantas; f++)
        if (pil.planta[f].coef[k] != 1.0 || pil.planta[f].coef[k + 1] != 1.0) distinto = true;
    pon_marca_pilar(i, distinto ? 2 : 0);
}

void nuevo_pilar_en(obra_t *obra, const punto_t *p)
{
    bool nuevo = false;
    const uint16_t punto = punto_de_clic(obra, p, true, &nuevo);
    const int ocupado = punto != USHRT_MAX && !nuevo ? obra_pilar_en_punto(obra, punto) : -1;
    if (ocupado >= 0) {   // a column there: its fixed point from the click
        fija_en_clic(obra, &obra->pilar[ocupado], p, punto);
        return;
    }
    if (!admite_pilar(obra, punto, nuevo)) return;
    if (!obra_referencia_valida(obra, s_plantilla.ref, CIERTO, -1)) {
        char *r = obra_referencia_defecto(obra, s_plantilla.ref, 5);
        cad_libera(s_plantilla.ref);
        s_plantilla.ref = r;
    }
    s_plantilla.fijacion = oppilar_posicion_punto(obra, p->x, p->y, punto, s_plantilla.giro);
    obra_inserta_pilar(obra, &s_plantilla, punto);
    char *siguiente = obra_referencia_defecto(obra, s_plantilla.ref, 5);
    cad_libera(s_plantilla.ref);
    s_plantilla.ref = siguiente;
    ajusta_marcas(obra);
    redibuja();
    s_resultado = 2;
}

// New shear wall: a click on a point that can take one adds a copy of the
// template there; any other point beeps.
void nueva_pantalla_en(obra_t *obra, const punto_t *p)
{
    bool nuevo = false;
    const uint16_t punto = punto_de_clic(obra, p, true, &nuevo);
    if (!admite_pilar(obra, punto, nuevo)) return;
    pantUsada_t *u = &s_plantilla_pant.pantUsada;
    if (!obra_referencia_valida(obra, u->ref, CIERTO, -1)) {
        char *r = obra_referencia_defecto(obra, u->ref, 5);
        cad_libera(u->ref);
        u->ref = r;
    }
    obra_inserta_pantusada(obra, &s_plantilla_pant, punto);
    char *siguiente = obra_referencia_defecto(obra, u->ref, 5);
    cad_libera(u->ref);
    u->ref = siguiente;
    ajusta_marcas(obra);
    redibuja();
    s_resultado = 2;
}

void edita_en(obra_t *obra, const punto_t *p)
{
    uint16_t i = 0;
    bool es_pilar = true;
    if (!elige(obra, p, false, &i, &es_pilar)) return;
    if (!es_pilar) {
        if (pantalla_edita(obra, i, &obra->pantallas->geoUsada[i]) != 0) s_resultado = 2;
        return;
    }
    pon_marca_pilar(i, 1);
    const int r = dgedpil_edita_pilar(obra, i, &obra->pilar[i]);
    pon_marca_pilar(i, 0);
    if (r == 1) {
        ASERTO_TEXTO(obra_pilar_valido(obra, &obra->pilar[i]), "obra_pilar_valido(obra, &obra->pilar[pil])");
        redibuja();
        s_resultado = 2;
    }
}

// Coefficients (options 14 and 15): the picked column's in the dialog.
void coeficientes_en(obra_t *obra, const punto_t *p)
{
    uint16_t i = 0;
    bool es_pilar = true;
    if (!elige(obra, p, true, &i, &es_pilar) || !es_pilar) return;
    pon_marca_pilar(i, 1);
    const int r = dgcfemp_dialogo_coeficientes(obra, &obra->pilar[i], NULL, 0,
                                               s_opcion == OPPILAR_EMPOTRAMIENTO ? COEF_EMPOTRAMIENTO : COEF_PANDEO_PILAR,
                                               CIERTO, CIERTO);
    marca_coeficientes(obra, i);
    if (r > 0) s_resultado = 2;
}

// Loads (options 16 horizontal, 17 vertical): a column is flagged while it
// has any of the kind.
void marca_cargas(obra_t *obra, uint16_t i)
{
    const pilar_t *p = &obra->pilar[i];
    pon_marca_pilar(i, (s_opcion == OPPILAR_CARGAS ? p->numCargasHorz : p->numCargasVert) > 0 ? 2 : 0);
}

int num_cce(const obra_t *obra) { return obra->asigCCE != NULL ? (int)(signed char)obra->asigCCE->numCCE : 0; }

// The first call: the job needs an additional load case, which the
// load-case editor may give it; FALSO (after the warning) when it has none.
bool prepara_cargas(obra_t *obra)
{
    if (num_cce(obra) == 0) obcce_edita_cce(obra, NULL, NULL);
    if (num_cce(obra) == 0) {
        di_DlogInfo("#1162#");
        return false;
    }
    for (uint16_t i = 0; i < obra->numPilares; i++) marca_cargas(obra, i);
    return true;
}

void cargas_en(obra_t *obra, const punto_t *p)
{
    uint16_t i = 0;
    bool es_pilar = true;
    if (!elige(obra, p, true, &i, &es_pilar) || !es_pilar) return;
    pon_marca_pilar(i, 1);
    redibuja();
    const int16_t r = opesfpil_dialogo_cargas(obra, i, s_opcion == OPPILAR_CARGAS ? CIERTO : FALSO);
    marca_cargas(obra, i);
    redibuja();
    if (r > 0) s_resultado = 2;
}

void borra_en(obra_t *obra, const punto_t *p)
{
    uint16_t i = 0;
    bool es_pilar = true;
    if (!elige(obra, p, false, &i, &es_pilar)) return;
    if (es_pilar) {
        obra_borra_pilar(obra, i);
        if (i < s_marca_pil.size()) s_marca_pil.erase(s_marca_pil.begin() + i);
    } else {
        obra_borra_pantusada(obra, i);
        if (i < s_marca_pant.size()) s_marca_pant.erase(s_marca_pant.begin() + i);
    }
    redibuja();
    s_resultado = obra->numPilares == 0 && num_pantallas(obra) == 0 ? 1 : 2;
}

void suelta_seleccion(void)
{
    if (s_sel == USHRT_MAX) return;
    if (s_sel_pilar) pon_marca_pilar(s_sel, 0);
    else pon_marca_pantalla(s_sel, 0);
    s_sel = USHRT_MAX;
}

void mueve_en(obra_t *obra, const punto_t *p)
{
    if (s_sel == USHRT_MAX) {
        uint16_t i = 0;
        bool es_pilar = true;
        if (!elige(obra, p, false, &i, &es_pilar)) return;
        s_sel = i;
        s_sel_pilar = es_pilar;
        if (es_pilar) pon_marca_pilar(i, 1);
        else pon_marca_pantalla(i, 1);
        redibuja();
        return;
    }
    bool nuevo = false;
    const uint16_t punto = punto_de_clic(obra, p, true, &nuevo);
    if (s_sel_pilar && punto != USHRT_MAX && !nuevo && obra_pilar_en_punto(obra, punto) == s_sel) {
        fija_en_clic(obra, &obra->pilar[s_sel], p, punto);
        return;
    }
    if (!admite_pilar(obra, punto, nuevo)) return;
    const uint16_t i = s_sel;
    suelta_seleccion();
    if (s_sel_pilar) {
        pilar_t *pil = &obra->pilar[i];
        pil->fijacion = oppilar_posicion_punto(obra, p->x, p->y, punto, pil->giro);
        obra_mueve_pilar(obra, i, punto);
    } else {
        obra_mueve_pantusada(obra, i, punto);
    }
    redibuja();
    s_resultado = 2;
}

// Displacements (6): the elements displaced in x or y flagged; a pick
// opens the dialog on the picked one's offsets.
void desplazamientos_de(obra_t *obra, uint16_t i, bool es_pilar, double **x, double **y)
{
    if (es_pilar) {
        *x = &obra->pilar[i].desplazamiento_x;
        *y = &obra->pilar[i].desplazamiento_y;
    } else {
        *x = &obra->pantallas->geoUsada[i].pantUsada.desplazamiento_x;
        *y = &obra->pantallas->geoUsada[i].pantUsada.desplazamiento_y;
    }
}

void marca_desplazamiento(obra_t *obra, uint16_t i, bool es_pilar)
{
    double *x = NULL, *y = NULL;
    desplazamientos_de(obra, i, es_pilar, &x, &y);
    const int e = *x != 0.0 || *y != 0.0 ? 2 : 0;
    if (es_pilar) pon_marca_pilar(i, e);
    else pon_marca_pantalla(i, e);
}

void marca_desplazamientos(obra_t *obra)
{
    for (uint16_t i = 0; i < obra->numPilares; i++) marca_desplazamiento(obra, i, true);
    for (uint16_t i = 0; i < num_pantallas(obra); i++) marca_desplazamiento(obra, i, false);
    redibuja();
}

double dentro_de_limites(double v) { return v < -2.0 ? -2.0 : v > 2.0 ? 2.0 : v; }

void desplazamientos_en(obra_t *obra, const punto_t *p)
{
    uint16_t i = 0;
    bool es_pilar = true;
    if (!elige(obra, p, false, &i, &es_pilar)) return;
    if (es_pilar) pon_marca_pilar(i, 1);
    else pon_marca_pantalla(i, 1);
    redibuja();
    double *x = NULL, *y = NULL;
    desplazamientos_de(obra, i, es_pilar, &x, &y);
    // An offset stored beyond the dialog's range opens at its limit.
    double dx = dentro_de_limites(*x), dy = dentro_de_limites(*y);
    if (dgdespil_desplazamientos(&dx, &dy)) {
        *x = dx;
        *y = dy;
        s_resultado = 2;
    }
    marca_desplazamiento(obra, i, es_pilar);
    redibuja();
}

// References (10): a pick without a reference in hand takes the element's
// as the start of the reference dialog; a pick with one gives it to the
// element, then the next one is in hand (consecutive) or none.
void libera_ref(void)
{
    if (s_ref != NULL) cad_libera(s_ref);
    s_ref = NULL;
}

char **ref_de(obra_t *obra, uint16_t i, bool es_pilar)
{
    return es_pilar ? &obra->pilar[i].ref : &obra->pantallas->geoUsada[i].pantUsada.ref;
}

// The dialog on the reference in hand; cancelled, none is in hand.
bool pide_ref(void)
{
    if (dgmodref_dialogo(&s_ref, &s_consecutivas) == 0) {
        libera_ref();
        return false;
    }
    return true;
}

void referencias_en(obra_t *obra, const punto_t *p)
{
    uint16_t i = 0;
    bool es_pilar = true;
    if (!elige(obra, p, false, &i, &es_pilar)) return;
    char **ref = ref_de(obra, i, es_pilar);
    if (s_ref == NULL) {
        if (es_pilar) pon_marca_pilar(i, 1);
        else pon_marca_pantalla(i, 1);
        redibuja();
        char inicial[DGMODREF_MAX_REF + 1] = "";
        if (*ref != NULL) std::snprintf(inicial, sizeof inicial, "%s", *ref);
        s_ref = cad_duplica(inicial);
        pide_ref();
        if (es_pilar) pon_marca_pilar(i, 0);
        else pon_marca_pantalla(i, 0);
        oppilar_marca_referencias_repetidas(obra);
        redibuja();
        return;
    }
    if (*ref != NULL) cad_libera(*ref);
    *ref = cad_duplica(s_ref);
    oppilar_marca_referencias_repetidas(obra);
    if (s_consecutivas) {
        ASERTO_TEXTO(std::strlen(s_ref) <= DGMODREF_MAX_REF, "strlen(ref) <= 5");
        char siguiente[DGMODREF_MAX_REF + 1];
        std::snprintf(siguiente, sizeof siguiente, "%s", s_ref);
        if (ref_siguiente(siguiente, DGMODREF_MAX_REF)) {
            cad_libera(s_ref);
            s_ref = cad_duplica(siguiente);
        } else {
            libera_ref();
        }
    } else {
        libera_ref();
    }
    redibuja();
    s_resultado = 2;
}

// The end of the references operation: with repeated references left, the
// warning (#1245#), and FALSO (the end key goes on).
bool referencias_pueden_acabar(obra_t *obra)
{
    if (!oppilar_marca_referencias_repetidas(obra)) return true;
    redibuja();
    di_DlogInfo("#1245#");
    return false;
}

// Fixed point (7): the picked column's position code from the click and,
// with a displacement, the section moved that distance away from it.
void punto_fijo_en(obra_t *obra, const punto_t *p)
{
    uint16_t i = 0;
    bool es_pilar = true;
    if (!elige(obra, p, true, &i, &es_pilar)) return;
    ASERTO_TEXTO(es_pilar, "es_pilar");
    ASERTO_TEXTO(i < obra->numPilares, "pil < obra->numPilares");
    if (!es_pilar || i >= obra->numPilares) return;
    oppilar_posiciona_pilar(obra, i, p->x, p->y, s_con_despl ? CIERTO : FALSO, s_despl);
    s_resultado = 2;
}

// Reinforcement: the picked column's dialog, marked while it runs; a
// picked shear wall's side, its walls' dialog.
oppilar_armado_t s_armado = NULL;
oppilar_armado_pantalla_t s_armado_pantalla = NULL;
void armado_en(obra_t *obra, const punto_t *p)
{
    uint16_t i = 0;
    bool es_pilar = true;
    if (!elige(obra, p, false, &i, &es_pilar)) return;
    if (!es_pilar) {
        BOOL pil = FALSO;
        uint16_t lado = 0;
        if (s_armado_pantalla == NULL || !angpilar_elemento_en(obra, p, FALSO, CIERTO, &pil, &i, &lado, NULL) || pil) {
            if (s_armado_pantalla == NULL) ep_no_disponible();
            return;
        }
        int16_t modificada = 0;
        if (s_armado_pantalla(obra, i, lado, &modificada) != 0) {
            redibuja();
            s_resultado = 2;
        }
        return;
    }
    if (s_armado == NULL) {
        ep_no_disponible();
        return;
    }
    pon_marca_pilar(i, 1);
    uint16_t *modificados = NULL;
    const int16_t n = s_armado(obra, i, &modificados);
    pon_marca_pilar(i, 0);
    if (modificados != NULL) mem_free(modificados);
    if (n > 0) {
        redibuja();
        s_resultado = 2;
    }
}

// The sub-operations that run their own events.
int (*subopcion(int opcion))(char, obra_t *)
{
    switch (opcion) {
    case OPPILAR_ANGULO: return angpilar_opcion;
    case OPPILAR_ARRANQUE: return pilcimen_opcion;
    case OPPILAR_GRUPOS: return opgpigpf_opcion;
    case OPPILAR_BUSCA: return buscapil_opcion;
    case OPPILAR_COPIA: return copiapil_opcion;
    default: return NULL;
    }
}

void selecciona(obra_t *obra, const punto_t *punto)
{
    s_resultado = 0;
    switch (s_opcion) {
    case OPPILAR_NUEVO_PILAR: nuevo_pilar_en(obra, punto); break;
    case OPPILAR_NUEVA_PANTALLA: nueva_pantalla_en(obra, punto); break;
    case OPPILAR_EDITA: edita_en(obra, punto); break;
    case OPPILAR_MUEVE: mueve_en(obra, punto); break;
    case OPPILAR_BORRA: borra_en(obra, punto); break;
    case OPPILAR_EMPOTRAMIENTO:
    case OPPILAR_PANDEO: coeficientes_en(obra, punto); break;
    case OPPILAR_CARGAS:
    case OPPILAR_CARGAS_VERTICALES: cargas_en(obra, punto); break;
    case OPPILAR_ARMADO: armado_en(obra, punto); break;
    case OPPILAR_DESPLAZAMIENTOS: desplazamientos_en(obra, punto); break;
    case OPPILAR_PUNTO_FIJO: punto_fijo_en(obra, punto); break;
    case OPPILAR_REFERENCIAS: referencias_en(obra, punto); break;
    default: break;
    }
}

// The running operation's end: what it holds freed, marks cleared.
void termina(obra_t *obra)
{
    libera_plantilla(obra);
    libera_plantilla_pantalla(obra);
    suelta_seleccion();
    if (s_opcion == OPPILAR_EMPOTRAMIENTO || s_opcion == OPPILAR_PANDEO || s_opcion == OPPILAR_CARGAS ||
        s_opcion == OPPILAR_CARGAS_VERTICALES)
        oppilar_desmarca_pilares(obra);
    if (s_opcion == OPPILAR_DESPLAZAMIENTOS || s_opcion == OPPILAR_REFERENCIAS) {
        oppilar_desmarca_elementos(obra);
        redibuja();
    }
    // the placing and adjusting cursors give way to the cross
    if (s_opcion == OPPILAR_PUNTO_FIJO || s_opcion == OPPILAR_NUEVO_PILAR || s_opcion == OPPILAR_NUEVA_PANTALLA)
        cur_Cruz();
    libera_ref();
    s_primera = true;
}

// The second button of the running operation: 0 goes on, 1 ends it.
int boton2(obra_t *obra)
{
    switch (s_opcion) {
    case OPPILAR_NUEVO_PILAR:
        if (pide_plantilla(obra)) return 0;
        termina(obra);
        return 1;
    case OPPILAR_NUEVA_PANTALLA:
        if (pide_plantilla_pantalla(obra)) return 0;
        termina(obra);
        return 1;
    case OPPILAR_MUEVE:
        suelta_seleccion();
        redibuja();
        return 0;
    case OPPILAR_REFERENCIAS:
        if (s_ref != NULL) {   // the dialog again on the reference in hand
            ASERTO_TEXTO(s_consecutivas, "referencias_consecutivas");
            if (pide_ref() && !s_consecutivas) libera_ref();
            return 0;
        }
        if (!referencias_pueden_acabar(obra)) return 0;
        termina(obra);
        return 1;
    default:
        termina(obra);
        return 1;
    }
}

bool cambia_estructura(int opcion) { return opcion >= OPPILAR_NUEVO_PILAR && opcion <= OPPILAR_BORRA; }

bool construida(int opcion)
{
    return opcion == OPPILAR_NUEVO_PILAR || opcion == OPPILAR_NUEVA_PANTALLA || opcion == OPPILAR_EDITA || opcion == OPPILAR_MUEVE ||
           opcion == OPPILAR_BORRA || opcion == OPPILAR_EMPOTRAMIENTO || opcion == OPPILAR_PANDEO ||
           opcion == OPPILAR_CARGAS || opcion == OPPILAR_CARGAS_VERTICALES || opcion == OPPILAR_ANGULO ||
           opcion == OPPILAR_ARRANQUE || opcion == OPPILAR_COPIA || opcion == OPPILAR_GRUPOS || opcion == OPPILAR_BUSCA ||
           opcion == OPPILAR_DESPLAZAMIENTOS || opcion == OPPILAR_REFERENCIAS || opcion == OPPILAR_PUNTO_FIJO ||
           (opcion == OPPILAR_ARMADO && s_armado != NULL);
}

// One event of the running operation, in the operations' terms (2 done, 0
// go on, 1 ended, -1 cancelled).
int corre(char tecla, obra_t *obra)
{
    const bool fuera = tecla == (char)255;
    if (int (*f)(char, obra_t *) = subopcion(s_opcion)) {
        const int r = f(tecla, obra);
        if (r == -1 || r == 1) termina(obra);
        return r;
    }
    if (s_primera) {
        s_primera = false;
        if (fuera) {
            termina(obra);
            return -1;
        }
        if (s_opcion == OPPILAR_EMPOTRAMIENTO || s_opcion == OPPILAR_PANDEO)
            for (uint16_t i = 0; i < obra->numPilares; i++) marca_coeficientes(obra, i);
        if ((s_opcion == OPPILAR_CARGAS || s_opcion == OPPILAR_CARGAS_VERTICALES) && !prepara_cargas(obra)) {
            termina(obra);
            return 1;
        }
        if (s_opcion == OPPILAR_ARMADO && !obra_comprueba_resultados(obra, CIERTO)) {
            termina(obra);
            return -1;
        }
        if (s_opcion == OPPILAR_DESPLAZAMIENTOS) marca_desplazamientos(obra);
        if (s_opcion == OPPILAR_PUNTO_FIJO) {
            s_con_despl = 0;
            s_despl = 0.0;
            if (!dgdespil_ajuste(&s_con_despl, &s_despl)) {
                termina(obra);
                return 1;
            }
            cur_Ajuste();
        }
        if (s_opcion == OPPILAR_REFERENCIAS) {
            ASERTO_TEXTO(s_ref == NULL, "ref == NULL");
            libera_ref();
            s_consecutivas = FALSO;
            di_DlogInfo("#1623#");
        }
        if (s_opcion == OPPILAR_NUEVO_PILAR) {
            obra_pilar_defecto(obra, &s_plantilla);
            s_hay_plantilla = true;
            if (!pide_plantilla(obra)) {
                termina(obra);
                return 1;
            }
            cur_Captura();
        }
        if (s_opcion == OPPILAR_NUEVA_PANTALLA) {
            if (obra->pantallas == NULL) {
                termina(obra);
                return 1;
            }
            obra_pantusada_defecto(obra, &s_plantilla_pant);
            s_hay_plantilla_pant = true;
            if (!pide_plantilla_pantalla(obra)) {
                termina(obra);
                return 1;
            }
            cur_Captura();
        }
        return 0;
    }
    s_resultado = 0;
    punto_t punto{};
    const int r = angpilar_lee_pulsacion(tecla, obra, &punto);
    if (r == -1) {
        if (s_opcion == OPPILAR_REFERENCIAS) referencias_pueden_acabar(obra);
        termina(obra);
        return -1;
    }
    // the second button goes to the operation, which decides whether it ends
    if (r == 1) return boton2(obra);
    if (r == 2) {
        selecciona(obra, &punto);
        if (s_resultado == 1) termina(obra);
        return s_resultado;
    }
    return 0;
}

}  // namespace

/* ---------------------------------------------------------------- the menu */

void oppilar_opciones_visibles(const obra_t *obra, int16_t visibles[OPPILAR_NUM_OPCIONES])
{
    const bool pilares = obra->numPilares > 0, vacia = !pilares && num_pantallas(obra) == 0;
    for (int k = 0; k < OPPILAR_NUM_OPCIONES; k++) {
        const int op = k + 1;
        int16_t v = 1;
        if (vacia && op > OPPILAR_NUEVA_PANTALLA) v = 0;
        if (!pilares && (op == OPPILAR_PUNTO_FIJO || op == OPPILAR_COPIA ||
                         (op >= OPPILAR_EMPOTRAMIENTO && op <= OPPILAR_CARGAS_VERTICALES)))
            v = 0;
        if (op == OPPILAR_ARMADO && !(obra->calculada && obra->con_resultados)) v = 0;
        visibles[k] = v;
    }
}

int oppilar_operacion(char tecla, obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return -1;
    const ObraDeMarcas marcas(obra);
    const bool fuera = tecla == (char)255;
    if (s_opcion == 0) {
        if (fuera) return -1;
        int16_t visibles[OPPILAR_NUM_OPCIONES];
        oppilar_opciones_visibles(obra, visibles);
        const int op = di_DlogOpcionesVisibles("#290#", OPPILAR_NUM_OPCIONES, const_cast<const char **>(s_textos),
                                               visibles);
        if (op == 0) return -1;
        if (!construida(op)) {
            ep_no_disponible();
            return 0;
        }
        s_opcion = op;
        s_primera = true;
    }
    if (cambia_estructura(s_opcion) && !dgcalc_confirma_y_borra(obra)) {
        termina(obra);
        s_opcion = 0;
        return fuera ? -1 : 0;
    }
    const int r = corre(tecla, obra);
    // the reinforcement dialog writes the job: nothing to calculate again
    if (r == 2 && !cambia_estructura(s_opcion) && s_opcion != OPPILAR_ARMADO) s_cambiada = true;
    if (r == -1) {
        s_opcion = 0;
        if (s_cambiada) dgcalc_aviso_calculada(obra);
        s_cambiada = false;
        return -1;
    }
    if (r == 1) s_opcion = 0;
    return 0;
}

int oppilar_opcion_actual(void) { return s_opcion; }

void oppilar_reinicia(void)
{
    s_esf_primera = true;
    if (s_hay_plantilla) {
        // freed without a job: its pieces need none of the job's series
        obra_libera_pilar(&s_plantilla, NULL);
        memset(&s_plantilla, 0, sizeof s_plantilla);
        s_hay_plantilla = false;
    }
    libera_plantilla_pantalla(NULL);   // freed without a job: its reference and label offsets
    s_opcion = 0;
    s_primera = true;
    s_cambiada = false;
    s_sel = USHRT_MAX;
    s_marca_pil.clear();
    s_marca_pant.clear();
    libera_ref();
    s_consecutivas = FALSO;
    s_con_despl = 0;
    s_despl = 0.0;
    pilcimen_reinicia_opcion();
}

/* ---------------------------------------------------------------- marking */

void oppilar_desmarca_pilares(obra_t *obra)
{
    const ObraDeMarcas marcas(obra);
    s_marca_pil.resize(obra->numPilares, 0);
    for (uint16_t i = 0; i < obra->numPilares; i++) pon_marca_pilar(i, 0);
}

void oppilar_desmarca_pantallas(obra_t *obra)
{
    const ObraDeMarcas marcas(obra);
    s_marca_pant.resize(num_pantallas(obra), 0);
    for (uint16_t i = 0; i < num_pantallas(obra); i++) pon_marca_pantalla(i, 0);
}

void oppilar_desmarca_elementos(obra_t *obra)
{
    oppilar_desmarca_pilares(obra);
    oppilar_desmarca_pantallas(obra);
}

void oppilar_pon_marca_pilar(uint16_t i, int estado) { pon_marca_pilar(i, estado); }
void oppilar_pon_marca_pantalla(uint16_t i, int estado) { pon_marca_pantalla(i, estado); }

int oppilar_marca_pilar(uint16_t i) { return i < s_marca_pil.size() ? s_marca_pil[i] : 0; }
int oppilar_marca_pantalla(uint16_t i) { return i < s_marca_pant.size() ? s_marca_pant[i] : 0; }

BOOL oppilar_marca_referencias_repetidas(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return FALSO;
    const uint16_t np = obra->numPilares, nw = num_pantallas(obra);
    std::unordered_map<std::string, uint32_t> cuenta;
    cuenta.reserve((size_t)np + nw);
    auto texto = [](const char *r) { return std::string(r != NULL ? r : ""); };
    for (uint16_t i = 0; i < np; i++) cuenta[texto(obra->pilar[i].ref)]++;
    for (uint16_t i = 0; i < nw; i++) cuenta[texto(ref_pantalla(obra, i))]++;
    const ObraDeMarcas marcas(obra);   // the plan shows what the check flags
    BOOL alguno = FALSO;
    ajusta_marcas(obra);
    for (uint16_t i = 0; i < np; i++) {
        const bool repetida = cuenta[texto(obra->pilar[i].ref)] > 1;
        pon_marca_pilar(i, repetida ? 2 : 0);
        if (repetida) alguno = CIERTO;
    }
    for (uint16_t i = 0; i < nw; i++) {
        const bool repetida = cuenta[texto(ref_pantalla(obra, i))] > 1;
        pon_marca_pantalla(i, repetida ? 2 : 0);
        if (repetida) alguno = CIERTO;
    }
    return alguno;
}

BOOL oppilar_marca_referencias_vacias(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return FALSO;
    const uint16_t np = obra->numPilares, nw = num_pantallas(obra);
    const ObraDeMarcas marcas(obra);   // the plan shows what the check flags
    BOOL alguno = FALSO;
    ajusta_marcas(obra);
    auto blanco = [](const char *r) { return r == NULL || cad_es_cadena_en_blanco(r); };
    for (uint16_t i = 0; i < np; i++) {
        pon_marca_pilar(i, blanco(obra->pilar[i].ref) ? 2 : 0);
        if (blanco(obra->pilar[i].ref)) alguno = CIERTO;
    }
    for (uint16_t i = 0; i < nw; i++) {
        pon_marca_pantalla(i, blanco(ref_pantalla(obra, i)) ? 2 : 0);
        if (blanco(ref_pantalla(obra, i))) alguno = CIERTO;
    }
    return alguno;
}

/* ---------------------------------------------------------------- forces of a column */

namespace {

void esfuerzos_en(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    obra_t *obra = static_cast<obra_t *>(datos);
    uint16_t i = 0;
    bool es_pilar = true;
    if (!elige(obra, punto, true, &i, &es_pilar)) return;
    ASERTO_TEXTO(es_pilar, "es_pilar");
    if (!es_pilar) return;
    pon_marca_pilar(i, 1);
    opesfpil_dialogo_esfuerzos(obra, i);
    pon_marca_pilar(i, 0);
}

oppilar_esfuerzos_pantalla_t s_esfuerzos_pantalla = NULL;

// A picked shear wall's forces view, with the side picked; only walls are
// offered.
void esfuerzos_pantalla_en(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    obra_t *obra = static_cast<obra_t *>(datos);
    BOOL es_pilar = FALSO;
    uint16_t i = 0, lado = 0;
    if (!angpilar_elemento_en(obra, punto, FALSO, CIERTO, &es_pilar, &i, &lado, NULL)) return;
    ASERTO_TEXTO(!es_pilar, "!es_pilar");
    if (es_pilar) return;
    if (s_esfuerzos_pantalla == NULL) {
        ep_no_disponible();
        return;
    }
    s_esfuerzos_pantalla(obra, i, lado);
}

}  // namespace

int oppilar_esfuerzos_pantalla(char tecla, obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return -1;
    const ObraDeMarcas marcas(obra);
    const bool fuera = tecla == (char)255;
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, fuera ? -1 : 5, obra, NULL, NULL,
                                          esfuerzos_pantalla_en, NULL, NULL, NULL, NULL, NULL);
    return (r == -1 || r == 1 || fuera) ? -1 : 0;
}

void oppilar_registra_esfuerzos_pantalla(oppilar_esfuerzos_pantalla_t esfuerzos) { s_esfuerzos_pantalla = esfuerzos; }

int oppilar_esfuerzos_pilar(char tecla, obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return -1;
    const ObraDeMarcas marcas(obra);   // the picked column shown marked on the plan
    ASERTO_TEXTO(obra->calculada, "obra->calculada");
    const bool fuera = tecla == (char)255;
    if (s_esf_primera) {
        if (fuera) return -1;
        if (!obra_comprueba_resultados(obra, CIERTO)) return -1;
        s_esf_primera = false;
        ajusta_marcas(obra);
        return 0;
    }
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, fuera ? -1 : 5, obra, NULL, NULL, esfuerzos_en,
                                          NULL, NULL, NULL, NULL, NULL);
    if (r == -1 || r == 1 || fuera) {   // cancelled, ended by the end key, or left
        oppilar_desmarca_pilares(obra);
        s_esf_primera = true;
        return -1;
    }
    return 0;
}

/* ---------------------------------------------------------------- position codes */

int oppilar_posicion_punto_tol(const obra_t *obra, double x, double y, uint16_t punto, double angulo,
                               double t)
{
    double px = 0.0, py = 0.0;
    cota_xy_punto(punto, &obra->puntos->PunBase, &px, &py);
    const double dx = x - px, dy = y - py;
    const double u = dx * std::cos(angulo) + dy * std::sin(angulo);
    const double v = dy * std::cos(angulo) - dx * std::sin(angulo);
    static const int tabla[3][3] = {{1, 5, 2}, {8, 0, 6}, {3, 7, 4}};
    const int c = u < -t ? 0 : (u < t ? 1 : 2);
    const int f = v < -t ? 0 : (v < t ? 1 : 2);
    return tabla[f][c];
}

int oppilar_posicion_punto(const obra_t *obra, double x, double y, uint16_t punto, double angulo)
{
    return oppilar_posicion_punto_tol(obra, x, y, punto, angulo, esc_PixelsAMetros(PIXELS_PUNTO));
}

void oppilar_posiciona_pilar(obra_t *obra, uint16_t pilar, double x, double y, BOOL con_desplazamiento,
                             double desplazamiento)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    ASERTO_TEXTO(pilar < obra->numPilares, "pil < obra->numPilares");
    if (pilar >= obra->numPilares) return;
    pilar_t *pil = &obra->pilar[pilar];
    pil->fijacion = oppilar_posicion_punto(obra, x, y, pil->punto, pil->giro);
    if (con_desplazamiento) {
        const double d = desplazamiento;
        obra_desplazamiento_fijacion(pil->fijacion, d, d, d, d, &pil->desplazamiento_x, &pil->desplazamiento_y);
    }
    redibuja();
}

/* ---------------------------------------------------------------- registration */

void oppilar_registra_armado(oppilar_armado_t armado) { s_armado = armado; }
void oppilar_registra_armado_pantalla(oppilar_armado_pantalla_t armado) { s_armado_pantalla = armado; }

void oppilar_registra_servicios(void)
{
    ep_servicios_t s = *ep_servicios();
    s.opcion_pilares = oppilar_operacion;
    s.opcion_resultados_pilar = oppilar_esfuerzos_pilar;
    s.opcion_resultados_pantalla = oppilar_esfuerzos_pantalla;
    ep_registra_servicios(&s);
    entpil_servicios_t e = *entpil_servicios();
    e.oppilar_marca_referencias_repetidas = oppilar_marca_referencias_repetidas;
    e.oppilar_marca_referencias_vacias = oppilar_marca_referencias_vacias;
    e.oppilar_desmarca_elementos = oppilar_desmarca_elementos;
    entpil_registra_servicios(&e);
    // the column dialogs' floor rows change a piece's kind with the picker
    hedpilar_registra_elige_tipo(dgtpil_elige_en_item);
    pilar_registra_comprueba_seccion(armpilar_seccion_resiste);
}
